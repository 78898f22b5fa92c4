#include "controlpack/controls/visual_ctrl.h"

#include "controlpack/frame/control_window_proc.h"
#include "controlpack/items/item_lock.h"
#include "controlpack/items/item_routing.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/draw/qarvo_font.h"
#include "qarvo/dialogs/qarvo_dialog.h"
#include "qarvo/layout/qarvo_sizer.h"

namespace {

DWORD controlStyle(DWORD style) {
    return style & ~static_cast<DWORD>(WS_CLIPSIBLINGS);
}

// A copy of the item's font, or the system font when it has none.
QarvoFont* itemFont(HWND item) {
    HFONT font = item ? reinterpret_cast<HFONT>(SendMessageA(item, WM_GETFONT, 0, 0)) : nullptr;
    LOGFONTA lf = {};
    if (font && GetObjectA(font, sizeof lf, &lf) == sizeof lf)
        return new QarvoFont(lf);
    return new QarvoFont(SYSTEM_FONT);
}

// The item's text, read before the pack's procedure takes the window over.
QarvoString itemText(HWND item) {
    char text[256] = {};
    if (item)
        GetWindowTextA(item, text, sizeof text);
    return QarvoString(text);
}

}  // namespace

VisualCtrl::VisualCtrl(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, const char* caption,
                       int id)
    : QarvoControl(parent, sizer, controlStyle(style), caption, id, nullptr) {
    setClassName(classNameString_);
    VisualCtrl::createWindow();
    setDisplay(new QarvoDisplay(this));
    delete display()->setFont(new QarvoFont(SYSTEM_FONT));
}

VisualCtrl::VisualCtrl(QarvoDialog* dialog, int id)
    : QarvoControl(dialog, id, QarvoControl::attachLater) {
    setClassName(classNameString_);
    // A temporary framework control holds the item first; this object takes its window over
    // and gives it the pack's procedure (unhandled messages go to the default procedure, not
    // back to the item's own class).
    QarvoControl* temporary = dialog ? dialog->itemControl(id) : nullptr;
    HWND item = temporary ? temporary->hwnd() : nullptr;
    attachedText_ = itemText(item);
    QarvoFont* font = itemFont(item);
    adopt(temporary, dialog, id);
    delete temporary;
    releaseSubclass();
    if (hwnd())
        SetWindowLongPtrA(hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(controlWindowProc));
    creationKind_ = qarvoAttachedControl;
    setDisplay(new QarvoDisplay(this));
    delete display()->setFont(font);
}

VisualCtrl::~VisualCtrl() {
    setDisplay(nullptr);
}

LRESULT VisualCtrl::handleMessage(QarvoEvent& event) {
    return QarvoWindow::handleMessage(event);
}

QarvoWindowClass& VisualCtrl::windowClass() {
    QarvoWindowClass& record = QarvoWindow::windowClass();
    record.procedure = controlWindowProc;
    record.background = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    record.className = classNameString_;
    return record;
}

int VisualCtrl::createWindow() {
    // The base window's creation, so that the class of windowClass is registered and used; a
    // template item of a registered class is taken over there instead.
    int made = QarvoWindow::createWindow();
    if (flags() & qarvoFlagTemplateItem)
        creationKind_ = qarvoAttachedControl;
    return made;
}

// ---- ItemVisualCtrl ----

ItemVisualCtrl::ItemVisualCtrl(QarvoWindow* parent, QarvoSizer* sizer, DWORD style,
                               const char* caption, int id)
    : VisualCtrl(parent, sizer, style, caption, id) {
    root_ = new RootItem(this);
}

ItemVisualCtrl::ItemVisualCtrl(QarvoDialog* dialog, int id) : VisualCtrl(dialog, id) {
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

int ItemVisualCtrl::onPaint(QarvoEvent&) {
    return itemRouting::paint(root_, display());
}
int ItemVisualCtrl::onSize(QarvoEvent&) {
    return itemRouting::size(this, root_);
}
int ItemVisualCtrl::onButtonUp(QarvoEvent& e) {
    return itemRouting::buttonUp(root_, e);
}
int ItemVisualCtrl::onChar(QarvoEvent& e) {
    return itemRouting::character(root_, e);
}
int ItemVisualCtrl::onButtonDown(QarvoEvent& e) {
    return itemRouting::buttonDown(this, root_, e);
}
int ItemVisualCtrl::onMouseMove(QarvoEvent& e) {
    return itemRouting::mouseMove(this, root_, e);
}

void ItemVisualCtrl::addItem(DisplayItem* item) {
    if (!root_ || !item)
        return;
    root_->addChild(item);
    ItemLock lock(display());
    item->draw(nullptr);
}
