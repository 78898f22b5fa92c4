/*
 * Loads a picture file into a bitmap and paints it inside a rectangle. loadPicture chooses the
 * loader by file name and resets the rectangle to the picture's size; setPictureRect can change it
 * afterwards, until the next load. onPaint reads both and draws nothing while there is no picture.
 */
#include "ui/widgets/picture_control.h"

#include <cctype>
#include <cstring>
#include <memory>

#include "qarvo/draw/qarvo_bitmap.h"
#include "qarvo/draw/qarvo_display.h"
#include "ui/images/image.h"
#include "ui/images/image_format_registry.h"

namespace {

bool fileExists(const char* path) {
    const DWORD attributes = GetFileAttributesA(path);
    // A directory also has attributes, so it is ruled out separately.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

PictureControl::PictureControl(QarvoWindow* parent, QarvoSizer* placement)
    : QarvoPane(parent, placement, 0) {
    setStyle(style() & ~(WS_CLIPSIBLINGS | WS_CLIPCHILDREN));
    applyStyle();
    show(SW_SHOW);
}

PictureControl::~PictureControl() {
    delete picture_;
}

bool PictureControl::namesGif(const char* path) {
    static const char kGif[] = ".gif";
    const std::size_t n = std::strlen(path);
    // Matches anywhere in the name, so "a.gif.bmp" counts as a GIF. Writing i + 4 <= n avoids the
    // unsigned wrap of n - 4 for names under four characters.
    for (std::size_t i = 0; i + 4 <= n; ++i) {
        std::size_t k = 0;
        while (k < 4 && std::tolower(static_cast<unsigned char>(path[i + k])) == kGif[k])
            ++k;
        if (k == 4)
            return true;
    }
    return false;
}

void PictureControl::loadPicture(const char* path, int stretchToFit, int erase) {
    // The old picture goes before the path is checked, so a bad path leaves picture_ null.
    delete picture_;
    picture_ = nullptr;
    if (!path || !*path || !fileExists(path))
        return;
    stretchToFit_ = stretchToFit;
    display()->lock();
    if (namesGif(path)) {
        // The decoded image lasts only for this block; the bitmap made from its current frame is
        // kept.
        std::unique_ptr<Image> image(ImageFormatRegistry::instance().readImage(path, -1));
        if (image && image->currentFrame())
            picture_ = image->currentFrame()->createBitmap(display());
        else
            picture_ = new QarvoBitmap(display(), 0, 0);
    } else {
        picture_ = new QarvoBitmap(display(), path);
    }
    display()->unlock();
    pictureRect_ = QarvoRect(QarvoPoint(0, 0), picture_->size());
    display()->invalidate(nullptr, erase != 0);
}

void PictureControl::setPictureRect(const QarvoRect& rect, int repaint, int erase) {
    pictureRect_ = rect;
    if (repaint)
        display()->invalidate(nullptr, erase != 0);
}

int PictureControl::onPaint(QarvoEvent&) {
    if (!picture_)
        return 1;
    display()->lock();
    display()->drawBitmap(picture_, pictureRect_.left(), pictureRect_.top(), 0, 0,
                          pictureRect_.width(), pictureRect_.height());
    display()->unlock();
    return 1;
}
