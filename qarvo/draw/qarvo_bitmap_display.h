// An off-screen display: a memory device context with a bitmap of its own, compatible with
// another display. setBitmap puts a caller's bitmap in its place (0 takes it out again, which
// callers do before the off-screen display is destroyed); copyTo blits onto another display.
#pragma once

#include "qarvo/draw/qarvo_display.h"

class QARVO_API QarvoBitmapDisplay : public QarvoDisplay {
public:
    QarvoBitmapDisplay(QarvoDisplay* compatibleWith, int width, int height);
    ~QarvoBitmapDisplay() override;

    void setBitmap(QarvoBitmap* bitmap);
    QarvoBitmap* bitmap() const { return bitmap_; }
    void copyTo(QarvoDisplay* target, int x, int y, int width, int height, int srcX = 0,
                int srcY = 0, DWORD rop = SRCCOPY);
    QarvoSize size() const { return size_; }
    QarvoRect bounds() override;

protected:
    HDC acquireDC() override;
    void releaseDC(HDC dc) override;

private:
    HDC memory_ = nullptr;
    HBITMAP own_ = nullptr;
    HGDIOBJ original_ = nullptr;
    QarvoBitmap* bitmap_ = nullptr;
    QarvoSize size_;
};
