#include "testrun/live_tool_bar.h"

#include "qarvo/draw/qarvo_bitmap.h"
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
    return test_ ? test_->onCommand(event) : 0;
}
