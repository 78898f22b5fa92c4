// A static icon of a live window: a small pane on the window's background that draws the icon
// of its "IconFile" at its top-left corner.
#pragma once

#include <memory>

#include "qarvo/draw/qarvo_icon.h"
#include "qarvo/windows/qarvo_pane.h"

class StaticIconPane : public QarvoPane {
public:
    // Takes the icon; visible at once.
    StaticIconPane(QarvoWindow* parent, QarvoSizer* sizer, QarvoIcon* icon, QarvoColour background);
    int onPaint(QarvoEvent& event) override;

    const QarvoIcon* icon() const { return icon_.get(); }

private:
    std::unique_ptr<QarvoIcon> icon_;
};
