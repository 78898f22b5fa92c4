// The window layer as the core sees it. The application object's message loop and the clean-up
// of dying objects reach the windows, menus and accelerators above the core only through this
// interface, which the window layer installs when the framework library loads; so the core
// includes nothing from the folders above it.
#pragma once

#include <windows.h>

#include "qarvo/core/qarvo_api.h"
#include "qarvo/core/qarvo_resid.h"

class QarvoWindow;
class QarvoWindowMap;

class QARVO_API QarvoWindowLayer {
public:
    virtual ~QarvoWindowLayer() = default;

    // The application's accelerator keys: true when the key became a command.
    virtual bool translateAccelerator(MSG& msg) = 0;
    // The dialog keys of the framework window that holds the message: true when taken.
    virtual bool translateDialogKeys(const QarvoWindowMap& map, MSG& msg) = 0;
    virtual bool loadAccelerators(const QarvoResId& id) = 0;
    // A window object is going: the layer forgets it (as an accelerator window or target).
    virtual void windowGone(QarvoWindow* window) = 0;
    // An object is going: its registrations on every mapped window go too.
    virtual void receiverGone(const QarvoWindowMap& map, const void* receiver) = 0;

    static void install(QarvoWindowLayer* layer);
    // The installed layer, or null (then the hooks do nothing).
    static QarvoWindowLayer* installed();
};
