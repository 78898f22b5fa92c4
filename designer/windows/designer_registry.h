// The designer's own program-wide state: the open frames, the current one and the design
// clipboard.
#pragma once

#include <memory>
#include <vector>

#include "qarvo/core/qarvo_geometry.h"

class DesignerFrame;
class ObjectInstance;

// One entry of the design clipboard: the category, a copy of the object and its bounds.
struct DesignClip {
    int category;
    std::unique_ptr<ObjectInstance> object;
    QarvoRect bounds;
};

std::vector<DesignerFrame*>& designerFrames();
// The frame activated last, or null.
DesignerFrame*& currentDesigner();
std::vector<std::unique_ptr<DesignClip>>& designClipboard();
