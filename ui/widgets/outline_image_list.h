// The small pictures an outline view draws before node texts: images of one size side by side in
// one off-screen strip with a fixed number of slots, referred to by slot index.
#pragma once

#include <memory>

#include "qarvo/core/qarvo_geometry.h"

class QarvoBitmap;
class QarvoBitmapDisplay;
class QarvoDisplay;

class OutlineImageList {
public:
    OutlineImageList(QarvoDisplay* display, QarvoSize size, int capacity);
    ~OutlineImageList();
    OutlineImageList(const OutlineImageList&) = delete;
    OutlineImageList& operator=(const OutlineImageList&) = delete;

    // Copies the bitmap into the next slot and writes its index; the bitmap stays the caller's.
    // An image added beyond the capacity is cut off by the strip's edge.
    QarvoBitmap* add(QarvoBitmap* bitmap, int& index);
    int addResourceBitmap(int resourceId);
    QarvoBitmap* replace(QarvoBitmap* bitmap, int index);
    void replaceResourceBitmap(int resourceId, int index);
    // A plain copy of the slot to (x, y) on the display.
    void draw(QarvoDisplay* display, int x, int y, int index);
    void draw(QarvoDisplay* display, QarvoPoint point, int index) {
        draw(display, point.x, point.y, index);
    }

    int width() const { return width_; }
    int height() const { return height_; }
    int count() const { return count_; }
    int capacity() const { return capacity_; }

private:
    std::unique_ptr<QarvoBitmapDisplay> strip_;
    int width_;
    int height_;
    int count_ = 0;
    int capacity_;
};
