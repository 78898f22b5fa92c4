/*
 * Provides a display whose context is a memory device context held for the object's whole life.
 * The constructor creates it with a bitmap of its own, setBitmap() exchanges the selected bitmap,
 * and copyTo() transfers the pixels. Locking applies the inherited tools and origin to that same
 * context.
 */
#include "qarvo/draw/qarvo_bitmap_display.h"

#include "qarvo/draw/qarvo_bitmap.h"

QarvoBitmapDisplay::QarvoBitmapDisplay(QarvoDisplay* compatibleWith, int width, int height)
    : QarvoDisplay(nullptr), size_(width > 0 ? width : 0, height > 0 ? height : 0) {
    HDC reference = nullptr;
    HDC screen = nullptr;
    if (compatibleWith) {
        compatibleWith->lock();
        reference = compatibleWith->dc();
    }
    // screen is set only when the context was obtained here, so a context belonging to the other
    // display is not released below.
    if (!reference)
        reference = screen = GetDC(nullptr);
    memory_ = CreateCompatibleDC(reference);
    // Compatible with the window's context, not the memory one, which would make it monochrome.
    if (memory_ && size_.cx > 0 && size_.cy > 0)
        own_ = CreateCompatibleBitmap(reference, size_.cx, size_.cy);
    if (screen)
        ReleaseDC(nullptr, screen);
    if (compatibleWith)
        compatibleWith->unlock();
    // The context's initial bitmap is kept because it must be selected again before own_ can be
    // deleted.
    if (memory_ && own_)
        original_ = SelectObject(memory_, own_);
}

// Unlocking has to happen in this destructor: in the base one, releaseDC() would resolve to the
// base version and treat memory_ as a window's context.
QarvoBitmapDisplay::~QarvoBitmapDisplay() {
    // The tools go with the base destructor; the context must be free of our bitmap first.
    while (isLocked())
        unlock();
    if (memory_) {
        if (original_)
            SelectObject(memory_, original_);
        DeleteDC(memory_);
    }
    if (own_)
        DeleteObject(own_);
}

HDC QarvoBitmapDisplay::acquireDC() {
    return memory_;
}

void QarvoBitmapDisplay::releaseDC(HDC) {
    // The memory context lives as long as the off-screen display.
}

void QarvoBitmapDisplay::setBitmap(QarvoBitmap* bitmap) {
    if (!memory_)
        return;
    // The caller's bitmap comes first, then our own, then the context's initial one.
    HGDIOBJ replacement = nullptr;
    if (bitmap && bitmap->handle())
        replacement = bitmap->handle();
    else
        replacement = own_ ? static_cast<HGDIOBJ>(own_) : original_;
    if (!replacement)
        return;
    HGDIOBJ previous = SelectObject(memory_, replacement);
    if (!previous)
        return;
    // Still null when no bitmap of our own was selected, so the first exchange yields the
    // context's initial bitmap.
    if (!original_)
        original_ = previous;
    // Reached only after a successful selection; a refused bitmap leaves bitmap_ and size_ as they
    // were.
    bitmap_ = (bitmap && bitmap->handle()) ? bitmap : nullptr;
    if (bitmap_)
        size_ = bitmap_->size();
    else if (own_) {
        BITMAP info;
        if (GetObjectA(own_, sizeof info, &info) == sizeof info)
            size_ = QarvoSize(info.bmWidth, info.bmHeight);
    }
}

// Adding the origin cancels the shift that locking applies to memory_: with origin (10, 20),
// source (0, 0) is passed as (10, 20), which is device pixel (0, 0).
void QarvoBitmapDisplay::copyTo(QarvoDisplay* target, int x, int y, int width, int height, int srcX,
                                int srcY, DWORD rop) {
    if (!target || !memory_ || width <= 0 || height <= 0)
        return;
    lock();
    target->lock();
    if (target->dc())
        BitBlt(target->dc(), x, y, width, height, memory_, srcX + origin().x, srcY + origin().y,
               rop);
    target->unlock();
    unlock();
}

QarvoRect QarvoBitmapDisplay::bounds() {
    return QarvoRect(origin().x, origin().y, origin().x + size_.cx, origin().y + size_.cy);
}
