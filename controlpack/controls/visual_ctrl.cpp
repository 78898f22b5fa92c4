#include "controlpack/controls/visual_ctrl.h"

#include "controlpack/frame/control_window_proc.h"
#include "controlpack/items/item_lock.h"
#include "controlpack/items/item_routing.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/draw/qarvo_font.h"
#include "qarvo/layout/qarvo_sizer.h"

namespace {

HWND pendingAdoption = nullptr;

DWORD controlStyle(QarvoWindow* parent, DWORD style) {
    style &= ~static_cast<DWORD>(WS_CLIPSIBLINGS);
    return parent ? style | WS_CHILD : style;
}

HWND itemOf(QarvoWindow* dialog, int id) {
    return dialog && dialog->hwnd() ? GetDlgItem(dialog->hwnd(), id) : nullptr;
}

DWORD itemStyle(HWND item) { return item ? static_cast<DWORD>(GetWindowLongA(item, GWL_STYLE)) : 0; }

// The item's text, read before the pack's procedure takes the window over.
QarvoString itemText(HWND item) {
    char text[256] = {};
    if (item)
        GetWindowTextA(item, text, sizeof text);
    return QarvoString(text);
}

// A copy of the item's font, or the system font when it has none.
QarvoFont* itemFont(HWND item) {
    HFONT font = item ? reinterpret_cast<HFONT>(SendMessageA(item, WM_GETFONT, 0, 0)) : nullptr;
    LOGFONTA lf = {};
    if (font && GetObjectA(font, sizeof lf, &lf) == sizeof lf)
        return new QarvoFont(lf);
    return new QarvoFont(SYSTEM_FONT);
}

}  // namespace

void VisualCtrl::setPendingAdoption(HWND hwnd) { pendingAdoption = hwnd; }

VisualCtrl::VisualCtrl(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* caption, int id)
    : QarvoWindow(parent, sizer, controlStyle(parent, style), caption, id) {
    setClassName(classNameString_);
    creationKind_ = 8;
    VisualCtrl::createWindow();
    setDisplay(new QarvoDisplay(this));
    delete display()->setFont(new QarvoFont(SYSTEM_FONT));
}

VisualCtrl::VisualCtrl(QarvoWindow* dialog, int id)
    : QarvoWindow(dialog, nullptr, itemStyle(itemOf(dialog, id)), itemText(itemOf(dialog, id)), id) {
    setClassName(classNameString_);
    HWND item = itemOf(dialog, id);
    attachedText_ = itemText(item);
    QarvoFont* font = itemFont(item);
    adopt(item);
    creationKind_ = 9;
    setDisplay(new QarvoDisplay(this));
    delete display()->setFont(font);
}

void VisualCtrl::adopt(HWND item) {
    if (!item || hwnd())
        return;
    attachHandle(item);
    SetWindowLongPtrA(item, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(controlWindowProc));
}

VisualCtrl::~VisualCtrl() { setDisplay(nullptr); }

LRESULT VisualCtrl::handleMessage(QarvoEvent& event) { return QarvoWindow::handleMessage(event); }

QarvoWindowClass& VisualCtrl::windowClass() {
    QarvoWindowClass& record = QarvoWindow::windowClass();
    record.procedure = controlWindowProc;
    record.background = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    record.className = classNameString_;
    return record;
}

int VisualCtrl::createWindow() {
    if (pendingAdoption && !hwnd()) {
        // A dialog item of a registered class: this object takes over the item's window.
        HWND item = pendingAdoption;
        pendingAdoption = nullptr;
        adopt(item);
        creationKind_ = 9;
        return 1;
    }
    return QarvoWindow::createWindow();
}

void VisualCtrl::enable() {
    if (hwnd())
        EnableWindow(hwnd(), TRUE);
}

void VisualCtrl::disable() {
    if (hwnd())
        EnableWindow(hwnd(), FALSE);
}

int VisualCtrl::isEnabled() const { return hwnd() && IsWindowEnabled(hwnd()) ? 1 : 0; }

// ---- ItemVisualCtrl ----

ItemVisualCtrl::ItemVisualCtrl(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* caption,
                               int id)
    : VisualCtrl(parent, sizer, style, caption, id) {
    root_ = new RootItem(this);
}

ItemVisualCtrl::ItemVisualCtrl(QarvoWindow* dialog, int id) : VisualCtrl(dialog, id) {
    root_ = new RootItem(this);
    sizer()->recompute();
}

ItemVisualCtrl::~ItemVisualCtrl() {
    if (root_) {
        root_->setSizer(nullptr);
        delete root_;
        root_ = nullptr;
    }
}

int ItemVisualCtrl::onPaint(QarvoEvent&) { return itemRouting::paint(root_, display()); }
int ItemVisualCtrl::onSize(QarvoEvent&) { return itemRouting::size(this, root_); }
int ItemVisualCtrl::onButtonUp(QarvoEvent& e) { return itemRouting::buttonUp(root_, e); }
int ItemVisualCtrl::onChar(QarvoEvent& e) { return itemRouting::character(root_, e); }
int ItemVisualCtrl::onButtonDown(QarvoEvent& e) { return itemRouting::buttonDown(this, root_, e); }
int ItemVisualCtrl::onMouseMove(QarvoEvent& e) { return itemRouting::mouseMove(this, root_, e); }

void ItemVisualCtrl::addItem(DisplayItem* item) {
    if (!root_ || !item)
        return;
    root_->addChild(item);
    ItemLock lock(display());
    item->draw(nullptr);
}
