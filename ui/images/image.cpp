/*
 * Owns the frames of an image and tracks the current one, which copyPixels() works on. current_
 * points at a bitmap held through frames_, so it stays valid when the list grows, and addFrame()
 * goes through selectFrame() so that pointer and index change together.
 */
#include "ui/images/image.h"

Image::~Image() = default;

void Image::draw(QarvoDisplay*, const QarvoPoint&) {}

void Image::reserved() {}

// The base answers 0 by 0 whatever frames it holds.
ImageSize Image::frameSize() const {
    return ImageSize{};
}

void Image::copyPixels(Image& target, int targetX, int targetY, int width, int height, int sourceX,
                       int sourceY) {
    qDibBitmap* to = target.currentFrame();
    if (!to)
        return;
    const qDibBitmap* from = currentFrame();
    for (int dy = 0; dy < height; ++dy) {
        for (int dx = 0; dx < width; ++dx) {
            const int tx = targetX + dx;
            const int ty = targetY + dy;
            if (!to->contains(tx, ty))
                continue;
            const int sx = sourceX + dx;
            const int sy = sourceY + dy;
            // With no current frame here, the target area is filled with 0. A sourceX of -1 and a
            // width of 3 write 0, then columns 0 and 1.
            const int value = from && from->contains(sx, sy) ? from->pixel(sx, sy) : 0;
            to->setPixel(tx, ty, value);
        }
    }
}

void Image::selectFrame(int index) {
    if (index >= 0 && index < frameCount()) {
        current_ = frames_[static_cast<std::size_t>(index)].get();
        currentIndex_ = index;
    } else {
        current_ = nullptr;
        currentIndex_ = 0;
    }
}

void Image::addFrame(qDibBitmap* frame) {
    frames_.emplace_back(frame);
    selectFrame(frameCount() - 1);
}

qDibBitmap* Image::frame(int index) const {
    if (index < 0 || index >= frameCount())
        return nullptr;
    return frames_[static_cast<std::size_t>(index)].get();
}

DibImage::DibImage(int width, int height, int bitsPerPixel, int planes, const ColorEntry* colours,
                   int colourCount) {
    (void)planes;  // a bitmap always has one plane
    addFrame(new qDibBitmap(width, height, bitsPerPixel, colours, colourCount));
}
