// A pop-up menu shown at a point of its owner window (client coordinates), either empty or from
// a menu resource (its first popup). track() shows it and waits for the choice; the chosen
// command reaches the owner as WM_COMMAND. The caller deletes the pop-up afterwards.
#pragma once

#include "qarvo/core/qarvo_geometry.h"
#include "qarvo/menus/qarvo_menu.h"

class QARVO_API QarvoPopupMenu : public QarvoMenu {
public:
    QarvoPopupMenu(QarvoWindow* owner, QarvoPoint at);
    QarvoPopupMenu(QarvoWindow* owner, QarvoPoint at, const QarvoResId& id);

    QarvoWindow* popupOwner() const { return popupOwner_; }
    QarvoPoint at() const { return at_; }
    // Shows the menu; answers true when the system showed it.
    bool track();

private:
    QarvoWindow* popupOwner_;
    QarvoPoint at_;
};
