// Images: a list of frames (device-independent bitmaps) with one current frame. A DibImage is
// made with its first frame.
#pragma once

#include <memory>
#include <vector>

#include "ui/images/dib_bitmap.h"

class QarvoDisplay;
struct QarvoPoint;

struct ImageSize {
    int width = 0;
    int height = 0;
};

class Image {
public:
    Image() = default;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    // Draws the current frame at the point (the base draws nothing).
    virtual void draw(QarvoDisplay* display, const QarvoPoint& point);
    // Copies colour indexes from the current frame to the target's current frame; source
    // pixels outside this frame read 0, target pixels outside the target are skipped.
    virtual void copyPixels(Image& target, int targetX, int targetY, int width, int height,
                            int sourceX, int sourceY);
    virtual ~Image();
    virtual ImageSize frameSize() const;
    virtual void reserved();
    virtual int supportsKind(int kind) const = 0;
    // The frame at index becomes current; an index outside the frames (negative included)
    // leaves no current frame and index 0.
    virtual void selectFrame(int index);

    // The frame is the image's from now on; it becomes the current frame.
    void addFrame(qDibBitmap* frame);
    int frameCount() const { return static_cast<int>(frames_.size()); }
    qDibBitmap* currentFrame() const { return current_; }
    int currentIndex() const { return currentIndex_; }
    qDibBitmap* frame(int index) const;

private:
    std::vector<std::unique_ptr<qDibBitmap>> frames_;
    qDibBitmap* current_ = nullptr;
    int currentIndex_ = 0;
};

class DibImage : public Image {
public:
    // One frame of that size and depth with the colours (planes must be 1).
    DibImage(int width, int height, int bitsPerPixel, int planes, const ColorEntry* colours,
             int colourCount);
    void draw(QarvoDisplay* display, const QarvoPoint& point) override;
    int supportsKind(int kind) const override { return kind == 1 ? 1 : 0; }
};
