/*
 * Loads an icon from a module's resources or a file and draws it inside a display lock; only a
 * file icon is destroyed with the object.
 */
#include "qarvo/draw/qarvo_icon.h"

#include "qarvo/draw/qarvo_display.h"

QarvoIcon::QarvoIcon(const QarvoResId& id) {
    handle_ = LoadIconA(id.module(), id.resourceName());
}

QarvoIcon::QarvoIcon(const char* path) {
    // A null or empty path leaves a null handle, which draw() skips.
    if (path && *path) {
        handle_ = static_cast<HICON>(LoadImageA(nullptr, path, IMAGE_ICON, 0, 0,
                                                LR_LOADFROMFILE | LR_DEFAULTSIZE));
        owned_ = handle_ != nullptr;
    }
}

QarvoIcon::~QarvoIcon() {
    if (owned_)
        DestroyIcon(handle_);
}

void QarvoIcon::draw(QarvoDisplay* display, int x, int y) const {
    if (!display || !handle_)
        return;
    display->lock();
    if (display->dc())
        DrawIcon(display->dc(), x, y, handle_);
    display->unlock();
}
