// The live control windows of the canvas: real windows of each control kind that only show the
// control. Their mouse input goes to the container that holds their design object, they never
// take the focus look, and the controls inside the designed window send no commands.
#pragma once

#include <utility>

#include "designer/windows/designer_window.h"
#include "qarvo/windows/qarvo_frame.h"

class DesignObject;
class QarvoFont;

// Hands the mouse, focus and non-client input of a live control of any framework or control-pack
// class to the container.
template <class Base>
class CanvasLive : public Base {
public:
    template <class... Args>
    CanvasLive(DesignerWindow* container, bool ownErase, Args&&... args)
        : Base(std::forward<Args>(args)...), container_(container), ownErase_(ownErase) {}

    LRESULT handleMessage(QarvoEvent& event) override {
        if (DesignerWindow::liveControlFilter(container_, this, event)) {
            return 1;
        }
        return Base::handleMessage(event);
    }
    int onMouseMove(QarvoEvent& event) override {
        return DesignerWindow::liveMouseMove(container_, this, event);
    }
    int onButtonUp(QarvoEvent& event) override {
        return DesignerWindow::liveButtonUp(container_, this, event);
    }
    int onButtonDown(QarvoEvent& event) override {
        return DesignerWindow::liveButtonDown(container_, this, event);
    }
    int onFocus(QarvoEvent&) override { return 1; }
    int onEraseBackground(QarvoEvent& event) override {
        return ownErase_ ? Base::onEraseBackground(event) : 0;
    }

    DesignerWindow* container() const { return container_; }

private:
    DesignerWindow* container_;
    bool ownErase_;
};

// The designed Window or Dialog itself: a captioned child frame on the canvas that the canvas
// draws over, and that swallows the commands of the controls inside it.
class CanvasWindowFrame : public QarvoChildFrame {
public:
    CanvasWindowFrame(DesignerWindow* canvas, QarvoSizer* sizer, DWORD style);

    LRESULT handleMessage(QarvoEvent& event) override;
    int onCommand(QarvoEvent& event) override;
    int onMouseMove(QarvoEvent& event) override;
    int onButtonUp(QarvoEvent& event) override;
    int onButtonDown(QarvoEvent& event) override;

private:
    DesignerWindow* canvas_;
};

// A group box: no window, an etched frame and its caption drawn on the container.
struct FrameOnlyControl {
    int kindCode = 7;
    void draw(DesignObject* object, QarvoFont* font) const;
};

// Gives the window a style without the clipping bits, so that the container's marks are drawn
// over its children.
void removeClipping(QarvoWindow* window);
