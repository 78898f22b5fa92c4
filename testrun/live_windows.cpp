/*
 * Connects the framework's windows to the TestWindow behind them. Commands that reach a window
 * built on the template, or a pane, go through passCommand to TestWindow::onCommand. The MDI frame
 * stands outside the template because it deletes its TestWindow but does not override onCommand. A
 * pane only borrows the pointer, so another window must do the deleting.
 */
#include "testrun/live_windows.h"

#include "qarvo/menus/qarvo_menu.h"
#include "testrun/test_window.h"

namespace {

// A window that was given no TestWindow answers 0 to every command.
int passCommand(TestWindow* test, QarvoEvent& event) {
    return test ? test->onCommand(event) : 0;
}

}  // namespace

template <class Base>
LiveWindowOf<Base>::~LiveWindowOf() {
    // Runs before the Base destructor, so the TestWindow goes while the window part still exists.
    delete test_;
}

template <class Base>
int LiveWindowOf<Base>::onCommand(QarvoEvent& event) {
    return passCommand(test_, event);
}

// Other files see only the declarations of these members; the instantiations here give the linker
// their bodies. A class on a further base needs its own line.
template class LiveWindowOf<QarvoFrame>;
template class LiveWindowOf<QarvoMdiChild>;
template class LiveWindowOf<QarvoMdiDialog>;
template class LiveWindowOf<QarvoChildFrame>;
template class LiveWindowOf<QarvoFormWindow>;

LiveFrame::LiveFrame(QarvoSizer* sizer, const char* caption, TestWindow* test)
    : LiveWindowOf(test, nullptr, sizer, kLiveFrameStyle, caption) {}

LiveMdiFrame::LiveMdiFrame(QarvoSizer* sizer, const char* caption, TestWindow* test)
    : QarvoMdiFrame(nullptr, sizer, kLiveFrameStyle, caption,
                    new QarvoMenu(QarvoResId(kMdiWindowMenu)), kFirstMdiChildId),
      test_(test) {
    // The template's constructor does this for the other window classes; here it has to be set by
    // hand.
    setAutoDelete(true);
}

LiveMdiFrame::~LiveMdiFrame() {
    delete test_;
}

LiveMdiChild::LiveMdiChild(QarvoMdiFrame* frame, QarvoSizer* sizer, DWORD style,
                           const char* caption, TestWindow* test)
    : LiveWindowOf(test, frame, sizer, style, caption) {}

LiveMdiDialog::LiveMdiDialog(QarvoMdiFrame* frame, QarvoSizer* sizer, DWORD style,
                             const char* caption, TestWindow* test)
    : LiveWindowOf(test, frame, sizer, style, caption, 0, 0) {}

LiveChildWindow::LiveChildWindow(QarvoWindow* parent, QarvoSizer* sizer, DWORD style,
                                 const char* caption, TestWindow* test)
    : LiveWindowOf(test, parent, sizer, style) {
    // The base constructor is called without a caption, so the text is set once the window part is
    // built.
    setText(caption);
}

LiveDialogWindow::LiveDialogWindow(QarvoWindow* owner, QarvoSizer* sizer, DWORD style,
                                   const char* caption, TestWindow* test)
    : LiveWindowOf(test, owner, sizer, style, caption, 0) {}

// Both clip bits are cleared whatever the caller passes: 0x56000000 reaches QarvoPane as
// 0x50000000.
LivePane::LivePane(QarvoWindow* parent, TestWindow* test, QarvoSizer* sizer, DWORD style)
    : QarvoPane(parent, sizer, style & ~DWORD(WS_CLIPCHILDREN | WS_CLIPSIBLINGS)), test_(test) {}

LRESULT LivePane::handleMessage(QarvoEvent& event) {
    // Without a TestWindow, a menu highlight falls through to the pane's default handling like any
    // other message.
    if (event.message == WM_MENUSELECT && test_) {
        return test_->onMenuSelect(event);
    }
    return QarvoPane::handleMessage(event);
}

// The controls of the pane send their commands to it; they belong to the window's TestWindow.
int LivePane::onCommand(QarvoEvent& event) {
    return passCommand(test_, event);
}
