/*
 * Obtains a bitmap handle in one of four ways and passes it to take(), which stores it, reads its
 * size and makes this object its owner. A failed load or creation leaves a null handle and size 0
 * x 0.
 */
#include "qarvo/draw/qarvo_bitmap.h"

#include "qarvo/draw/qarvo_display.h"

QarvoBitmap::QarvoBitmap(const QarvoResId& id) {
    take(LoadBitmapA(id.module(), id.resourceName()));
}

QarvoBitmap::QarvoBitmap(QarvoDisplay* display, const char* path) {
    (void)display;  // a device-independent section displays on any context
    if (path && *path)
        take(static_cast<HBITMAP>(
            LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
}

QarvoBitmap::QarvoBitmap(HBITMAP handle) {
    take(handle);
}

QarvoBitmap::QarvoBitmap(QarvoDisplay* display, int width, int height) {
    // Returning before take() leaves the empty bitmap.
    if (width <= 0 || height <= 0)
        return;
    bool locked = false;
    HDC dc = nullptr;
    if (display) {
        display->lock();
        locked = true;
        dc = display->dc();
    }
    // The screen's context stands in when there is no display or its lock yielded no context.
    HDC screen = dc ? nullptr : GetDC(nullptr);
    take(CreateCompatibleBitmap(dc ? dc : screen, width, height));
    if (screen)
        ReleaseDC(nullptr, screen);
    if (locked)
        display->unlock();
}

QarvoBitmap::~QarvoBitmap() {
    if (handle_)
        DeleteObject(handle_);
}

// Called once, from a constructor: it does not release an earlier handle.
void QarvoBitmap::take(HBITMAP handle) {
    handle_ = handle;
    size_ = QarvoSize(0, 0);
    BITMAP info;
    if (handle_ && GetObjectA(handle_, sizeof info, &info) == sizeof info)
        size_ = QarvoSize(info.bmWidth, info.bmHeight);
    else if (handle_) {
        // The handle is already owned here, so one that cannot be described as a bitmap is
        // deleted, not just dropped.
        DeleteObject(handle_);
        handle_ = nullptr;
    }
}
