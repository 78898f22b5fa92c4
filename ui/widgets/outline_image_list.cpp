/*
 * Keeps images of one size side by side in an off-screen strip and copies them out by slot, slot i
 * starting at x = i * width_. Adding and replacing draw into the strip under its lock, so source
 * bitmaps are not needed afterwards.
 */
#include "ui/widgets/outline_image_list.h"

#include "qarvo/core/qarvo_resid.h"
#include "qarvo/draw/qarvo_bitmap.h"
#include "qarvo/draw/qarvo_bitmap_display.h"

OutlineImageList::OutlineImageList(QarvoDisplay* display, QarvoSize size, int capacity)
    : width_(size.cx), height_(size.cy), capacity_(capacity) {
    if (display)
        display->lock();
    strip_.reset(new QarvoBitmapDisplay(display, capacity * size.cx, size.cy));
    if (display)
        display->unlock();
}

OutlineImageList::~OutlineImageList() = default;

QarvoBitmap* OutlineImageList::add(QarvoBitmap* bitmap, int& index) {
    // The whole bitmap: a larger one spills into the following slots.
    strip_->lock();
    strip_->drawBitmap(bitmap, count_ * width_, 0);
    strip_->unlock();
    // Slots are handed out in order and are not given back, so an index stays valid for the list's
    // life.
    index = count_++;
    return bitmap;
}

int OutlineImageList::addResourceBitmap(int resourceId) {
    QarvoBitmap bitmap{QarvoResId(resourceId)};
    int index = 0;
    add(&bitmap, index);
    return index;
}

QarvoBitmap* OutlineImageList::replace(QarvoBitmap* bitmap, int index) {
    strip_->lock();
    // Passing the slot's size keeps a larger bitmap out of the neighbouring slots, unlike add.
    strip_->drawBitmap(bitmap, index * width_, 0, 0, 0, width_, height_);
    strip_->unlock();
    return bitmap;
}

void OutlineImageList::replaceResourceBitmap(int resourceId, int index) {
    QarvoBitmap bitmap{QarvoResId(resourceId)};
    replace(&bitmap, index);
}

void OutlineImageList::draw(QarvoDisplay* display, int x, int y, int index) {
    strip_->copyTo(display, x, y, width_, height_, index * width_, 0);
}
