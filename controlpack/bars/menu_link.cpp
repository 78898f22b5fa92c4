/*
 * Hooks two messages of the covered buttons and repeats their state on the menu items. The
 * constructor attaches and the destructor detaches through the same walk over the bar, so the bar
 * must still exist when the link goes. Both hooked messages and the starting states that attach()
 * supplies pass through filter().
 */
#include "controlpack/bars/menu_link.h"

#include "controlpack/bars/tool_bar.h"
#include "qarvo/menus/qarvo_menu.h"
#include "qarvo/windows/qarvo_window.h"

MenuLink::MenuLink(ToolBar* bar, int mode, QarvoMenu* menu, int firstId, int lastId)
    : bar_(bar), menu_(menu), first_(firstId), last_(lastId), mode_(mode) {
    // During construction this reaches MenuLink's own attach(), even if a derived class overrides
    // it.
    forEachButton([this](QarvoWindow* button) { attach(button); });
}

MenuLink::~MenuLink() {
    forEachButton([this](QarvoWindow* button) { detach(button); });
}

template <class Fn>
void MenuLink::forEachButton(Fn fn) {
    if (!bar_)
        return;
    if (coversEveryChild()) {
        // The loop walks a local vector, so a change to the bar's own list inside fn does not
        // disturb it.
        std::vector<QarvoWindow*> children(bar_->children());
        for (QarvoWindow* child : children)
            fn(child);
        return;
    }
    for (int id = first_; id <= last_; ++id) {
        if (QarvoWindow* button = ToolBar::buttonById(bar_, id))
            fn(button);
    }
}

void MenuLink::attach(QarvoWindow* button) {
    button->addMessageHook(this, WM_ENABLE);
    button->addMessageHook(this, BM_SETCHECK);
    HWND h = button->hwnd();
    if (mode_ & linkEnabled) {
        // The present state is passed to filter() as if the message had just arrived. A button
        // without a window gives a null handle, which filter() ignores.
        QarvoEvent e = {0, static_cast<WPARAM>(h && IsWindowEnabled(h) ? 1 : 0), WM_ENABLE, h};
        filter(e);
    }
    if (mode_ & linkChecked) {
        QarvoEvent e = {0, static_cast<WPARAM>(ToolBar::buttonCheck(button)), BM_SETCHECK, h};
        filter(e);
    }
}

void MenuLink::detach(QarvoWindow* button) {
    button->removeMessageHook(this, WM_ENABLE);
    button->removeMessageHook(this, BM_SETCHECK);
}

int MenuLink::filter(QarvoEvent& event) {
    if (!menu_ || !event.hwnd)
        return 0;
    int id = static_cast<int>(GetWindowLongA(event.hwnd, GWL_ID));
    // The flag is turned round: wParam 0 means disabled, and disableItem() gets 1 for that.
    if (event.message == WM_ENABLE && (mode_ & linkEnabled))
        menu_->disableItem(id, event.wParam == 0 ? 1 : 0);
    else if (event.message == BM_SETCHECK && (mode_ & linkChecked))
        menu_->checkItem(id, static_cast<int>(event.wParam));
    return 0;
}
