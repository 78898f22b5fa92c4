/*
 * Keeps the tip's text, sizes a topmost popup around it and paints it. setTipText has to come
 * before placeAt, which measures the stored text. The destructor reports to the manager, if there
 * is one.
 */
#include "ui/widgets/tool_tip_window.h"

#include "qarvo/draw/qarvo_display.h"
#include "qarvo/layout/qarvo_sizer.h"
#include "ui/widgets/tool_tip_manager.h"
#include "ui/widgets/tool_tip_state.h"

ToolTipWindow::ToolTipWindow(ToolTipManager* manager, QarvoWindow* owner)
    : QarvoPane(NoCreate(), owner, new QarvoSizer(0, 8, 50, 50), WS_BORDER), manager_(manager) {
    // A popup is placed in screen coordinates, a child in its parent's, so the style is switched
    // before the window is created.
    setStyle((style() & ~WS_CHILD) | WS_POPUP | WS_BORDER);
    setBackColour(QarvoColour(RGB(255, 255, 192)));
    createWindow();
}

ToolTipWindow::~ToolTipWindow() {
    if (manager_)
        manager_->tipWindowGone(this);
}

void ToolTipWindow::setTipText(const char* text) {
    text_ = text ? text : "";
    if (hwnd())
        InvalidateRect(hwnd(), nullptr, TRUE);
}

void ToolTipWindow::placeAt(int x, int y) {
    display()->lock();
    const QarvoSize extent = display()->textExtent(text_.c_str());
    display()->unlock();
    const TipPlacement p = placeTip(x, y, extent.cx, extent.cy, GetSystemMetrics(SM_CXSCREEN));
    // SWP_NOACTIVATE keeps the active window active while the tip moves.
    if (hwnd())
        SetWindowPos(hwnd(), HWND_TOPMOST, p.x, p.y, p.width, p.height, SWP_NOACTIVATE);
}

int ToolTipWindow::onPaint(QarvoEvent&) {
    if (text_.length() == 0)
        return 1;
    display()->lock();
    const int mode = display()->setBackMode(TRANSPARENT);
    display()->textOut(2, 1, text_.c_str());
    display()->setBackMode(mode);
    display()->unlock();
    return 1;
}
