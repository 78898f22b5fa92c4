// Menus: a window's menu bar, its popups, and the handlers registered on them.
//
// A menu made for an owner window is that window's menu bar: it is set on the window, which
// owns it. A menu made without an owner is a popup, to be appended or inserted into another
// menu. Once a popup is in another menu, the system menu belongs to that menu; deleting the
// popup object then only releases the wrapper.
//
// Handlers run when the owner window's dispatch hands the menu a message:
// - command handlers (one id or an inclusive range) for WM_COMMAND from the menu, accelerators
//   and tool bars; all that match run, in registration order, and the answer is the OR;
// - menu-select handlers for WM_MENUSELECT whose item id lies in the range (the menu closing
//   comes with flags 0xFFFF, menu 0 and id 0);
// - open-menu handlers for WM_INITMENUPOPUP.
#pragma once

#include <windows.h>

#include <climits>

#include "qarvo/core/qarvo_api.h"
#include "qarvo/core/qarvo_callback.h"
#include "qarvo/core/qarvo_event.h"
#include "qarvo/core/qarvo_object.h"
#include "qarvo/core/qarvo_resid.h"
#include "qarvo/menus/qarvo_range_handlers.h"

class QarvoWindow;

class QARVO_API QarvoMenu : public QarvoObject {
public:
    // The menu bar of owner, from a menu resource.
    QarvoMenu(QarvoWindow* owner, const QarvoResId& id);
    // An empty menu bar of owner.
    explicit QarvoMenu(QarvoWindow* owner);
    // An empty popup.
    QarvoMenu();
    // A popup from a menu resource: the resource's first popup when it has one, else the whole
    // menu.
    explicit QarvoMenu(const QarvoResId& id);
    ~QarvoMenu() override;

    HMENU handle() const { return handle_; }
    QarvoWindow* owner() const { return owner_; }
    bool isBar() const { return bar_; }
    // The system menu now belongs to another menu (it was appended or inserted there).
    bool isAttached() const { return attached_; }

    // text null or flags with MF_SEPARATOR (0x800) make a separator; MF_CHECKED 8, MF_GRAYED 1.
    bool appendItem(int id, const char* text, unsigned flags = 0);
    bool appendPopup(QarvoMenu* popup, const char* text);
    bool insertPopup(int position, QarvoMenu* popup, const char* text);
    // Takes out the popup at the position and destroys it.
    bool removePopup(int position);
    bool removeItem(int id);
    // flag 1 greys the item, 0 enables it.
    void disableItem(int id, int flag);
    // flag 1 checks the item, 0 clears the check.
    void checkItem(int id, int flag);
    int itemCount() const;
    // Redraws the owner's menu bar.
    void redraw();

    template <class T>
    void setCommandHandler(T* receiver, int (T::*fn)(QarvoEvent&), int id) {
        commandHandlers_.add(QarvoCallback(receiver, fn), id, id);
    }
    template <class T>
    void setCommandHandler(T* receiver, int (T::*fn)(QarvoEvent&), int firstId, int lastId) {
        commandHandlers_.add(QarvoCallback(receiver, fn), firstId, lastId);
    }
    template <class T>
    void setMenuSelectHandler(T* receiver, int (T::*fn)(QarvoEvent&), int firstId, int lastId) {
        selectHandlers_.add(QarvoCallback(receiver, fn), firstId, lastId);
    }
    template <class T>
    void setInitMenuHandler(T* receiver, int (T::*fn)(QarvoEvent&)) {
        initHandlers_.add(QarvoCallback(receiver, fn), INT_MIN, INT_MAX);
    }
    // Forgets every handler whose receiver is the object.
    void removeHandlers(const void* receiver);
    // Whether some command handler takes the id.
    bool handlesCommand(int id) const;

    // Called by the owner window's dispatch. Nonzero: a handler took the message.
    LRESULT dispatchCommand(QarvoEvent& event);
    LRESULT dispatchMenuMessage(QarvoEvent& event);

private:
    void attachToOwner();

    HMENU handle_ = nullptr;
    QarvoWindow* owner_ = nullptr;
    bool bar_ = false;
    bool attached_ = false;
    QarvoRangeHandlers commandHandlers_;
    QarvoRangeHandlers selectHandlers_;
    QarvoRangeHandlers initHandlers_;
};
