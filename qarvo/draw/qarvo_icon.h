// An icon from a resource or an .ico file, drawn at a point of a display.
#pragma once

#include <windows.h>

#include "qarvo/core/qarvo_api.h"
#include "qarvo/core/qarvo_resid.h"

class QarvoDisplay;

class QARVO_API QarvoIcon {
public:
    explicit QarvoIcon(const QarvoResId& id);
    explicit QarvoIcon(const char* path);
    QarvoIcon(const QarvoIcon&) = delete;
    QarvoIcon& operator=(const QarvoIcon&) = delete;
    virtual ~QarvoIcon();

    HICON handle() const { return handle_; }
    void draw(QarvoDisplay* display, int x, int y) const;

private:
    HICON handle_ = nullptr;
    bool owned_ = false;  // resource icons are shared by the system and never destroyed
};
