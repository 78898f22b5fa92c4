/*
 * Shows an icon in a child pane that owns it and draws it on each paint.
 */
#include "testrun/static_icon_pane.h"

#include "qarvo/draw/qarvo_display.h"

StaticIconPane::StaticIconPane(QarvoWindow* parent, QarvoSizer* sizer, QarvoIcon* icon,
                               QarvoColour background)
    : QarvoPane(parent, sizer, WS_CHILD | WS_VISIBLE), icon_(icon) {
    setBackColour(background);
    show(SW_SHOWNORMAL);
}

int StaticIconPane::onPaint(QarvoEvent&) {
    // With no icon or display, nothing is drawn, but the result is still 1.
    if (!icon_ || !display()) {
        return 1;
    }
    display()->lock();
    icon_->draw(display(), 0, 0);
    display()->unlock();
    return 1;
}
