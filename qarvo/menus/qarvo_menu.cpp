/*
 * Wraps a system menu handle and tracks who has to destroy it. A bar is loaded or created and
 * handed to its window through setMenu; a popup stays this object's own until appendPopup or
 * insertPopup marks it attached_. The destructor destroys the handle only while that flag is
 * clear. Messages enter through dispatchCommand and dispatchMenuMessage, which pick one of three
 * handler lists and answer with its combined result.
 */
#include "qarvo/menus/qarvo_menu.h"

#include "qarvo/windows/qarvo_window.h"

namespace {

// Answers null for no owner, an owner without a window, and a handle whose window is already
// destroyed, so callers need a single test.
HWND ownerHandle(QarvoWindow* owner) {
    HWND hwnd = owner ? owner->hwnd() : nullptr;
    return hwnd && IsWindow(hwnd) ? hwnd : nullptr;
}

}  // namespace

QarvoMenu::QarvoMenu(QarvoWindow* owner, const QarvoResId& id) : owner_(owner), bar_(true) {
    handle_ = LoadMenuA(id.module(), id.resourceName());
    if (!handle_)
        handle_ = CreateMenu();  // a missing resource leaves an empty, working bar
    attachToOwner();
}

QarvoMenu::QarvoMenu(QarvoWindow* owner) : owner_(owner), bar_(true) {
    handle_ = CreateMenu();
    attachToOwner();
}

QarvoMenu::QarvoMenu() {
    handle_ = CreatePopupMenu();
}

QarvoMenu::QarvoMenu(const QarvoResId& id) {
    HMENU loaded = LoadMenuA(id.module(), id.resourceName());
    if (!loaded) {
        handle_ = CreatePopupMenu();
        return;
    }
    HMENU first = GetSubMenu(loaded, 0);
    if (first) {
        // Keep the first popup and let the rest of the resource menu go.
        RemoveMenu(loaded, 0, MF_BYPOSITION);
        // RemoveMenu only detached the popup, so it survives this call. Without that step
        // DestroyMenu would destroy it along with its parent.
        DestroyMenu(loaded);
        handle_ = first;
    } else {
        handle_ = loaded;
    }
}

QarvoMenu::~QarvoMenu() {
    if (owner_) {
        // Still the owner's bar: take it off the window first.
        if (owner_->menu() == this)
            owner_->releaseMenu(this);
        // Windows destroys a menu that is still set on a window together with that window, so the
        // handle is taken off before it is destroyed below.
        HWND hwnd = ownerHandle(owner_);
        if (hwnd && GetMenu(hwnd) == handle_)
            SetMenu(hwnd, nullptr);
    }
    // An attached popup's handle goes with its parent menu. IsMenu skips a handle the system has
    // already destroyed, such as a bar that went with its window.
    if (handle_ && !attached_ && IsMenu(handle_))
        DestroyMenu(handle_);
}

void QarvoMenu::attachToOwner() {
    if (owner_)
        owner_->setMenu(this);
}

bool QarvoMenu::appendItem(int id, const char* text, unsigned flags) {
    if (!handle_)
        return false;
    if (!text || (flags & MF_SEPARATOR))
        return AppendMenuA(handle_, MF_SEPARATOR, 0, nullptr) != FALSE;
    // MF_POPUP is masked out because with it the system would read id as a menu handle: flags 0x18
    // (MF_POPUP and MF_CHECKED) become 0x8.
    return AppendMenuA(handle_, (flags & ~MF_POPUP) | MF_STRING, static_cast<UINT_PTR>(id), text) !=
           FALSE;
}

bool QarvoMenu::appendPopup(QarvoMenu* popup, const char* text) {
    // A popup can hang in one menu only, since two parents would both destroy the same handle.
    if (!handle_ || !popup || !popup->handle_ || popup->attached_ || popup == this)
        return false;
    if (!AppendMenuA(handle_, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup->handle_),
                     text ? text : ""))
        return false;
    // Set only after the system accepted the popup; after a failed append the object still has to
    // destroy its own handle.
    popup->attached_ = true;
    return true;
}

bool QarvoMenu::insertPopup(int position, QarvoMenu* popup, const char* text) {
    if (!handle_ || !popup || !popup->handle_ || popup->attached_ || popup == this)
        return false;
    if (!InsertMenuA(handle_, static_cast<UINT>(position), MF_BYPOSITION | MF_POPUP | MF_STRING,
                     reinterpret_cast<UINT_PTR>(popup->handle_), text ? text : ""))
        return false;
    popup->attached_ = true;
    return true;
}

bool QarvoMenu::removePopup(int position) {
    if (!handle_ || position < 0 || position >= itemCount())
        return false;
    // DeleteMenu destroys the popup's system menu too; a wrapper still holding it is attached
    // and so will not destroy it again.
    return DeleteMenu(handle_, static_cast<UINT>(position), MF_BYPOSITION) != FALSE;
}

// MF_BYCOMMAND searches submenus too, so an item inside a popup can be reached through the bar.
bool QarvoMenu::removeItem(int id) {
    return handle_ && DeleteMenu(handle_, static_cast<UINT>(id), MF_BYCOMMAND) != FALSE;
}

void QarvoMenu::disableItem(int id, int flag) {
    if (handle_)
        EnableMenuItem(handle_, static_cast<UINT>(id),
                       MF_BYCOMMAND | (flag ? MF_GRAYED : MF_ENABLED));
}

void QarvoMenu::checkItem(int id, int flag) {
    if (handle_)
        CheckMenuItem(handle_, static_cast<UINT>(id),
                      MF_BYCOMMAND | (flag ? MF_CHECKED : MF_UNCHECKED));
}

int QarvoMenu::itemCount() const {
    // GetMenuItemCount answers -1 on failure. That becomes 0, which makes removePopup reject every
    // position.
    int count = handle_ ? GetMenuItemCount(handle_) : 0;
    return count > 0 ? count : 0;
}

void QarvoMenu::redraw() {
    HWND hwnd = ownerHandle(owner_);
    if (hwnd)
        DrawMenuBar(hwnd);
}

void QarvoMenu::removeHandlers(const void* receiver) {
    commandHandlers_.removeReceiver(receiver);
    selectHandlers_.removeReceiver(receiver);
    initHandlers_.removeReceiver(receiver);
}

bool QarvoMenu::handlesCommand(int id) const {
    return commandHandlers_.takes(id);
}

LRESULT QarvoMenu::dispatchCommand(QarvoEvent& event) {
    if (event.message != WM_COMMAND)
        return 0;
    // The low word is the id and the high word tells the source: wParam 0x00010065 from an
    // accelerator runs the handlers for 101. Ids here are 0 to 65535, so a negative registered id
    // alone never matches.
    return commandHandlers_.run(event, LOWORD(event.wParam), true);
}

// For an entry that opens a popup, WM_MENUSELECT carries the entry's position instead of an id.
// Open-menu handlers are registered for the full int range, so the 0 passed for them matches each
// one.
LRESULT QarvoMenu::dispatchMenuMessage(QarvoEvent& event) {
    if (event.message == WM_MENUSELECT)
        return selectHandlers_.run(event, LOWORD(event.wParam), true);
    // The window's system menu is not a menu of the bar.
    if (event.message == WM_INITMENUPOPUP && !HIWORD(event.lParam))
        return initHandlers_.run(event, 0, true);
    return 0;
}
