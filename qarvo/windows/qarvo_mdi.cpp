/*
 * Runs a multiple-document frame around the system's MDICLIENT window. The frame makes its own
 * window first and the client inside it, and publishes the client handle to the application
 * object. Each WM_SIZE then goes to layoutClient, which lets the docked areas cut their bands and
 * gives the client the rest. MDI children are owned by the frame object, but their system windows
 * are created, activated and destroyed through the client, so a child needs a frame whose client
 * already exists.
 */
#include "qarvo/windows/qarvo_mdi.h"

#include <algorithm>

#include "qarvo/core/qarvo_app.h"
#include "qarvo/windows/qarvo_docked_area.h"
#include "qarvo/windows/qarvo_window_menu.h"

namespace {

const char* const mdiFrameClass = "QarvoMdiFrame";
const char* const mdiChildClass = "QarvoMdiChild";
const int clientId = 0xCAC;

}  // namespace

// ---- QarvoMdiFrame ----

QarvoMdiFrame::QarvoMdiFrame(QarvoWindow* parent, QarvoSizer* sizer, DWORD style,
                             const char* caption, QarvoMenu* windowMenu, int firstChildId)
    : QarvoFrame(NoCreate(), parent, sizer, style | WS_CLIPCHILDREN, caption) {
    setClassName(mdiFrameClass);
    // client_ is still null while this runs, so layoutClient has to cope with a missing client,
    // and DefFrameProcA is given a null one.
    if (!createWindow())
        return;
    CLIENTCREATESTRUCT ccs = {};
    ccs.hWindowMenu = qarvoMenuHandle(windowMenu);
    ccs.idFirstChild = static_cast<UINT>(firstChildId);
    HINSTANCE instance =
        qarvoApp && qarvoApp->instance() ? qarvoApp->instance() : GetModuleHandleA(nullptr);
    RECT r;
    GetClientRect(hwnd(), &r);
    client_ = CreateWindowExA(
        WS_EX_CLIENTEDGE, "MDICLIENT", nullptr,
        WS_CHILD | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL | WS_VISIBLE, 0, 0, r.right, r.bottom,
        hwnd(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(clientId)), instance, &ccs);
    if (qarvoApp)
        qarvoApp->setMdiClient(client_);
}

QarvoMdiFrame::~QarvoMdiFrame() {
    // Cleared only if it is still this frame's client; a frame made later may have put its own
    // there.
    if (qarvoApp && qarvoApp->mdiClient() == client_)
        qarvoApp->setMdiClient(nullptr);
}

LRESULT QarvoMdiFrame::handleMessage(QarvoEvent& e) {
    // Laid out here rather than in onSize, which subclasses override; the frame procedure
    // would give the client the whole frame.
    if (e.message == WM_SIZE) {
        layoutClient();
        return 0;
    }
    return DefFrameProcA(e.hwnd, client_, e.message, e.wParam, e.lParam);
}

int QarvoMdiFrame::onCommand(QarvoEvent& e) {
    if (!client_)
        return 0;
    // The low word of wParam is the command id; 0 tells the caller that the command was not one of
    // these.
    switch (LOWORD(e.wParam)) {
    case qarvoCmdCascade:
        SendMessageA(client_, WM_MDICASCADE, 0, 0);
        return 1;
    case qarvoCmdTile:
        SendMessageA(client_, WM_MDITILE, MDITILE_VERTICAL, 0);
        return 1;
    case qarvoCmdArrangeIcons:
        SendMessageA(client_, WM_MDIICONARRANGE, 0, 0);
        return 1;
    default:
        return 0;
    }
}

QarvoDockedArea* QarvoMdiFrame::addDockedArea(int side) {
    if (side < 0 || side > 3 || !hwnd())
        return nullptr;
    return new QarvoDockedArea(this, side);
}

void QarvoMdiFrame::layoutClient() {
    if (!hwnd())
        return;
    RECT r;
    GetClientRect(hwnd(), &r);
    // Each place call shrinks this rectangle, so order matters. In an 800 x 600 frame, a left area
    // 100 thick and then a top one 30 thick leave the client 700 x 570 at (100, 30), with the top
    // band starting at x = 100.
    QarvoRect remaining(r.left, r.top, r.right, r.bottom);
    // Docked areas take their bands from the edges in the order they were made.
    for (QarvoWindow* child : children()) {
        // The frame's children include its MDI children too; the cast passes over them.
        QarvoDockedArea* dock = dynamic_cast<QarvoDockedArea*>(child);
        // Shown areas only (by their own style: the frame itself may still be hidden).
        if (dock && dock->hwnd() && (GetWindowLongA(dock->hwnd(), GWL_STYLE) & WS_VISIBLE))
            dock->place(remaining);
    }
    // Bands thicker than the frame can leave a negative size, which is raised to 0.
    if (client_)
        MoveWindow(client_, remaining.left(), remaining.top(), std::max(0, remaining.width()),
                   std::max(0, remaining.height()), TRUE);
}

QarvoWindow* QarvoMdiFrame::activeChild() const {
    if (!client_)
        return nullptr;
    HWND active = reinterpret_cast<HWND>(SendMessageA(client_, WM_MDIGETACTIVE, 0, 0));
    return fromHandle(active);
}

// ---- QarvoMdiChild ----

QarvoMdiChild::QarvoMdiChild(QarvoMdiFrame* frame, QarvoSizer* sizer, DWORD style,
                             const char* caption)
    : QarvoMdiChild(NoCreate(), frame, sizer, style, caption) {
    // Qualified, so that this constructor makes the window with the version defined here.
    QarvoMdiChild::createWindow();
}

QarvoMdiChild::QarvoMdiChild(NoCreate, QarvoMdiFrame* frame, QarvoSizer* sizer, DWORD style,
                             const char* caption)
    : QarvoWindow(frame, sizer, style, caption, 0), frame_(frame) {
    setClassName(mdiChildClass);
}

// Runs before the base destructor, which then skips its own DestroyWindow because the handle is no
// longer a window.
QarvoMdiChild::~QarvoMdiChild() {
    // An MDI child is destroyed through its client, which keeps the window list right.
    if (hwnd() && frame_ && frame_->clientHwnd() && IsWindow(hwnd()))
        SendMessageA(frame_->clientHwnd(), WM_MDIDESTROY, reinterpret_cast<WPARAM>(hwnd()), 0);
}

LRESULT QarvoMdiChild::handleMessage(QarvoEvent& e) {
    return DefMDIChildProcA(e.hwnd, e.message, e.wParam, e.lParam);
}

// Answers 1 when the window already exists and 0 when the frame has no client to hold it.
int QarvoMdiChild::createWindow() {
    if (hwnd())
        return 1;
    if (!frame_ || !frame_->clientHwnd())
        return 0;
    // CreateWindowExA with WS_EX_MDICHILD makes the child through the MDI client.
    setExStyle(exStyle() | WS_EX_MDICHILD);
    // The client is the system parent, while parent() remains the frame.
    return createSystemWindow(windowClass(), frame_->clientHwnd(), nullptr, nullptr);
}

int QarvoMdiChild::show(int showCode) {
    int r = QarvoWindow::show(showCode);
    // Any show code but SW_HIDE also makes this the active child.
    if (hwnd() && frame_ && frame_->clientHwnd() && showCode != SW_HIDE)
        SendMessageA(frame_->clientHwnd(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hwnd()), 0);
    return r;
}

// ---- QarvoMdiDialog ----

QarvoMdiDialog::QarvoMdiDialog(QarvoMdiFrame* frame, QarvoSizer* sizer, DWORD style,
                               const char* caption, int, int)
    : QarvoMdiChild(NoCreate(), frame, sizer, style, caption) {
    setFrameworkClassName("MDIDialogFrameCL");
    setClassName("QarvoMdiDialog");
    setFlags(flags() | qarvoFlagDialogKeys);
    createWindow();
}
