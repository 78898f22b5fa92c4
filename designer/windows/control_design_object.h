// The design object of one ordinary control of a designed window: it reads the control's
// position, style, text and id from its properties, builds the live control window that shows
// it, keeps that window on its bounds and writes moved or sized bounds back in two units.
#pragma once

#include <memory>

#include "designer/windows/canvas_live_controls.h"
#include "designer/windows/design_object.h"

class QarvoFont;
class QarvoIcon;
class QarvoWindow;

class ControlDesignObject : public DesignObject {
public:
    ControlDesignObject(DesignerWindow* container, ObjectInstance* object,
                        ObjectInstance* windowObject, QarvoFont* font);
    ~ControlDesignObject() override;

    void paintContents() override;
    void storeBounds() override;
    void textChanged() override;
    void refresh() override;

    // Builds the live window (or icon, or group-box frame) again from the properties.
    void createLiveControl(QarvoFont* font);

    QarvoWindow* liveControl() const { return liveControl_; }
    bool isFrameOnly() const { return frameOnly_ != nullptr; }
    bool hasIcon() const { return icon_ != nullptr; }
    int kindCode() const { return kindCode_; }

private:
    void destroyLiveParts();
    QarvoWindow* buildWindow(int liveClass, unsigned long style, const char* text, int id,
                             bool containerBackground);

    QarvoIcon* icon_ = nullptr;
    QarvoWindow* liveControl_ = nullptr;
    std::unique_ptr<FrameOnlyControl> frameOnly_;
    int kindCode_ = 0;
    QarvoFont* font_ = nullptr;
};
