/*
 * Builds the frame kinds on the window base: a constructor passes on parent, sizer, style and
 * caption, sets the class name, then makes the system window. The popup and child kinds go through
 * the NoCreate constructor and call createWindow themselves, so the window is made once, with the
 * style they adjusted.
 */
#include "qarvo/windows/qarvo_frame.h"

namespace {

const char* const frameClass = "QarvoFrame";

// A child frame made with style 0 gets a caption and a sizing border.
DWORD childFrameStyle(DWORD style) {
    if (style == 0)
        style = WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_CLIPSIBLINGS;
    // Style 0 gives the defaults plus WS_CHILD; WS_BORDER gives WS_BORDER | WS_CHILD and no
    // caption.
    return style | WS_CHILD;
}

}  // namespace

QarvoFrame::QarvoFrame(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* caption)
    : QarvoWindow(parent, sizer, style, caption, 0) {
    setClassName(frameClass);
    QarvoFrame::createWindow();
}

QarvoFrame::QarvoFrame(NoCreate, QarvoWindow* parent, QarvoSizer* sizer, DWORD style,
                       const char* caption, int id)
    : QarvoWindow(parent, sizer, style, caption, id) {
    setClassName(frameClass);
}

QarvoPopupFrame::QarvoPopupFrame(QarvoWindow* owner, QarvoSizer* sizer, DWORD style,
                                 const char* caption)
    : QarvoFrame(NoCreate(), owner, sizer, style & ~static_cast<DWORD>(WS_CHILD), caption) {
    createWindow();
}

QarvoChildFrame::QarvoChildFrame(QarvoWindow* parent, QarvoSizer* sizer, const char* caption,
                                 DWORD style)
    : QarvoFrame(NoCreate(), parent, sizer, childFrameStyle(style), caption) {
    createWindow();
}

QarvoChildFrame::QarvoChildFrame(QarvoWindow* parent, QarvoSizer* sizer, DWORD style)
    : QarvoFrame(NoCreate(), parent, sizer, childFrameStyle(style), nullptr) {
    createWindow();
}
