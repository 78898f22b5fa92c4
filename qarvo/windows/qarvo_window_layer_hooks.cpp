// The window layer's side of the core's hooks, installed when the framework library loads.
#include "qarvo/core/qarvo_window_layer.h"
#include "qarvo/core/qarvo_window_map.h"
#include "qarvo/menus/qarvo_accelerators.h"
#include "qarvo/windows/qarvo_window.h"

namespace {

// The nearest framework window with dialog keys that holds the window (itself included): a
// form window, or a dialog-keyed window such as an MDI dialog inside its frame.
QarvoWindow* dialogKeyHolder(const QarvoWindowMap& map, HWND hwnd) {
    for (HWND h = hwnd; h; h = GetParent(h)) {
        QarvoWindow* w = map.find(h);
        if (w && (w->flags() & qarvoFlagDialogKeys))
            return w;
        if (!(GetWindowLongA(h, GWL_STYLE) & WS_CHILD))
            break;  // the top-level window ends the search
    }
    return nullptr;
}

class WindowLayerHooks : public QarvoWindowLayer {
public:
    bool translateAccelerator(MSG& msg) override { return qarvoAccelerators().translate(&msg); }

    bool translateDialogKeys(const QarvoWindowMap& map, MSG& msg) override {
        QarvoWindow* holder = dialogKeyHolder(map, msg.hwnd);
        return holder && holder->hwnd() && holder->translateDialogKeys(&msg);
    }

    bool loadAccelerators(const QarvoResId& id) override { return qarvoAccelerators().load(id); }

    void windowGone(QarvoWindow* window) override { qarvoAccelerators().removeWindow(window); }

    void receiverGone(const QarvoWindowMap& map, const void* receiver) override {
        map.forEach([](QarvoWindow* window, const void* r) { window->removeHandlersOf(r); },
                    receiver);
    }
};

WindowLayerHooks hooks;
const bool hooksInstalled = (QarvoWindowLayer::install(&hooks), true);

}  // namespace
