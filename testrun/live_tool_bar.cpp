#include "testrun/live_tool_bar.h"

#include "qarvo/draw/qarvo_bitmap.h"
#include "objects/object_instance.h"
#include "testrun/test_window.h"

LiveToolBar::LiveToolBar(QarvoWindow* parent, QarvoSizer* sizer, QarvoBitmap* strip,
                         TestWindow* test, DWORD barStyle)
    : ToolBar(parent, sizer, barStyle, 0), strip_(strip), test_(test) {}

LiveToolBar::LiveToolBar(NestedForm, QarvoWindow* parent, QarvoSizer* sizer, QarvoBitmap* strip,
                         TestWindow* test, DWORD barStyle)
    : ToolBar(NestedForm{}, parent, sizer, barStyle, 0), strip_(strip), test_(test) {}

LiveToolBar::~LiveToolBar() {
    delete strip_;
}

int LiveToolBar::onCommand(QarvoEvent& event) {
    if (!test_) {
        return 0;
    }
    // A click of one of the bar's controls runs its object's event; buttons and every other
    // notification go to the window.
    const auto click = clicks_.find(LOWORD(event.wParam));
    if (click != clicks_.end() && HIWORD(event.wParam) == 0) {
        test_->runResponse(click->second->findProperty("clicked"));
        return 1;
    }
    return test_->onCommand(event);
}
