#include "testrun/live_windows.h"

#include "qarvo/menus/qarvo_menu.h"
#include "testrun/test_window.h"

namespace {

int passCommand(TestWindow* test, QarvoEvent& event) {
    return test ? test->onCommand(event) : 0;
}

}  // namespace

LiveFrame::LiveFrame(QarvoSizer* sizer, const char* caption, TestWindow* test)
    : QarvoFrame(nullptr, sizer, kLiveFrameStyle, caption), test_(test) {
    setAutoDelete(true);
}
LiveFrame::~LiveFrame() {
    delete test_;
}
int LiveFrame::onCommand(QarvoEvent& event) {
    return passCommand(test_, event);
}

LiveMdiFrame::LiveMdiFrame(QarvoSizer* sizer, const char* caption, TestWindow* test)
    : QarvoMdiFrame(nullptr, sizer, kLiveFrameStyle, caption,
                    new QarvoMenu(QarvoResId(kMdiWindowMenu)), kFirstMdiChildId),
      test_(test) {
    setAutoDelete(true);
}
LiveMdiFrame::~LiveMdiFrame() {
    delete test_;
}

LiveMdiChild::LiveMdiChild(QarvoMdiFrame* frame, QarvoSizer* sizer, DWORD style,
                           const char* caption, TestWindow* test)
    : QarvoMdiChild(frame, sizer, style, caption), test_(test) {
    setAutoDelete(true);
}
LiveMdiChild::~LiveMdiChild() {
    delete test_;
}
int LiveMdiChild::onCommand(QarvoEvent& event) {
    return passCommand(test_, event);
}

LiveMdiDialog::LiveMdiDialog(QarvoMdiFrame* frame, QarvoSizer* sizer, DWORD style,
                             const char* caption, TestWindow* test)
    : QarvoMdiDialog(frame, sizer, style, caption, 0, 0), test_(test) {
    setAutoDelete(true);
}
LiveMdiDialog::~LiveMdiDialog() {
    delete test_;
}
int LiveMdiDialog::onCommand(QarvoEvent& event) {
    return passCommand(test_, event);
}

LiveChildWindow::LiveChildWindow(QarvoWindow* parent, QarvoSizer* sizer, DWORD style,
                                 const char* caption, TestWindow* test)
    : QarvoChildFrame(parent, sizer, style), test_(test) {
    setText(caption);
    setAutoDelete(true);
}
LiveChildWindow::~LiveChildWindow() {
    delete test_;
}
int LiveChildWindow::onCommand(QarvoEvent& event) {
    return passCommand(test_, event);
}

LiveDialogWindow::LiveDialogWindow(QarvoWindow* owner, QarvoSizer* sizer, DWORD style,
                                   const char* caption, TestWindow* test)
    : QarvoFormWindow(owner, sizer, style, caption, 0), test_(test) {
    setAutoDelete(true);
}
LiveDialogWindow::~LiveDialogWindow() {
    delete test_;
}
int LiveDialogWindow::onCommand(QarvoEvent& event) {
    return passCommand(test_, event);
}

LivePane::LivePane(QarvoWindow* parent, TestWindow* test, QarvoSizer* sizer, DWORD style)
    : QarvoPane(parent, sizer, style & ~DWORD(WS_CLIPCHILDREN | WS_CLIPSIBLINGS)), test_(test) {}

LRESULT LivePane::handleMessage(QarvoEvent& event) {
    if (event.message == WM_MENUSELECT && test_) {
        return test_->onMenuSelect(event);
    }
    return QarvoPane::handleMessage(event);
}

// The controls of the pane send their commands to it; they belong to the window's TestWindow.
int LivePane::onCommand(QarvoEvent& event) {
    return passCommand(test_, event);
}
