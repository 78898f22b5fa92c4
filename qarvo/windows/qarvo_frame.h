// Frames: top-level windows with a menu bar whose children are laid out by their sizers.
//   QarvoFrame       a top-level frame (with a default sizer: the system's default placement);
//   QarvoPopupFrame  a top-level frame owned by another window;
//   QarvoChildFrame  a captioned child window inside its parent's client area.
// Each makes its system window in its constructor; show() makes it visible.
#pragma once

#include "qarvo/windows/qarvo_window.h"

class QARVO_API QarvoFrame : public QarvoWindow {
public:
    QarvoFrame(QarvoWindow* parent = nullptr, QarvoSizer* sizer = nullptr,
               DWORD style = WS_OVERLAPPEDWINDOW, const char* caption = nullptr);

protected:
    // For the frame kinds below: the window base only, the subclass creates.
    struct NoCreate {};
    QarvoFrame(NoCreate, QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* caption,
               int id = 0);
};

class QARVO_API QarvoPopupFrame : public QarvoFrame {
public:
    QarvoPopupFrame(QarvoWindow* owner, QarvoSizer* sizer = nullptr,
                    DWORD style = WS_OVERLAPPEDWINDOW, const char* caption = nullptr);
};

class QARVO_API QarvoChildFrame : public QarvoFrame {
public:
    QarvoChildFrame(QarvoWindow* parent, QarvoSizer* sizer, const char* caption, DWORD style = 0);
    QarvoChildFrame(QarvoWindow* parent, QarvoSizer* sizer, DWORD style);
};
