// A bitmap: from a resource, from a .bmp file, wrapping a handle, or empty and compatible with a
// display. A bitmap that cannot be loaded is the empty bitmap: size 0 x 0, draws nothing.
#pragma once

#include <windows.h>

#include "qarvo/core/qarvo_api.h"
#include "qarvo/core/qarvo_geometry.h"
#include "qarvo/core/qarvo_resid.h"

class QarvoDisplay;

class QARVO_API QarvoBitmap {
public:
    explicit QarvoBitmap(const QarvoResId& id);
    QarvoBitmap(QarvoDisplay* display, const char* path);
    explicit QarvoBitmap(HBITMAP handle);  // takes ownership
    QarvoBitmap(QarvoDisplay* display, int width, int height);
    QarvoBitmap(const QarvoBitmap&) = delete;
    QarvoBitmap& operator=(const QarvoBitmap&) = delete;
    virtual ~QarvoBitmap();

    HBITMAP handle() const { return handle_; }
    QarvoSize size() const { return size_; }
    bool isEmpty() const { return handle_ == nullptr; }

private:
    void take(HBITMAP handle);

    HBITMAP handle_ = nullptr;
    QarvoSize size_;
};
