// A child window that shows one picture from a .bmp or .gif file at its own size in its top-left
// corner. GIF files go through the image registry (whatever the case of the ".gif" in the
// name); other files are loaded as Windows bitmaps. A file that cannot be read leaves an empty
// picture, which draws nothing.
#pragma once

#include "qarvo/core/qarvo_geometry.h"
#include "qarvo/windows/qarvo_pane.h"

class QarvoBitmap;

class PictureControl : public QarvoPane {
public:
    PictureControl(QarvoWindow* parent, QarvoSizer* placement);
    ~PictureControl() override;

    // Replaces the picture. An empty path, or one naming no file, only drops the old picture
    // (no repaint). stretchToFit is kept with the picture; it is always drawn at its own size.
    void loadPicture(const char* path, int stretchToFit, int erase);
    void setPictureRect(const QarvoRect& rect, int repaint, int erase);

    int onPaint(QarvoEvent& event) override;

    QarvoBitmap* picture() const { return picture_; }
    const QarvoRect& pictureRect() const { return pictureRect_; }
    int stretchToFit() const { return stretchToFit_; }

    // The name holds ".gif" in any case.
    static bool namesGif(const char* path);

private:
    QarvoBitmap* picture_ = nullptr;
    QarvoRect pictureRect_;
    int stretchToFit_ = 0;
};
