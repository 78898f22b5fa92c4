// The bar of alignment, spacing, centring, sizing, tab-order and test buttons along the top of
// every designer frame. Its clicks go to the frame; the frame greys its buttons by the number
// of selected design objects.
#pragma once

#include "controlpack/bars/tool_bar.h"

class QarvoBitmap;
class ToolTipManager;

struct AlignmentTip {
    int commandId;
    const char* text;
};
// The buttons in bar order with their tips; ends with {0, nullptr}.
extern const AlignmentTip alignmentTips[];

class AlignmentToolBar : public ToolBar {
public:
    // Takes the strip of 15 images of 18 x 18 pixels.
    AlignmentToolBar(QarvoWindow* frame, QarvoSizer* sizer, QarvoBitmap* strip);
    ~AlignmentToolBar() override;

private:
    QarvoBitmap* strip_;
    ToolTipManager* tips_ = nullptr;
};
