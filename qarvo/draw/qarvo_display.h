// The display of a window: a device context that exists only between lock() and unlock().
// The display remembers its tools, colours, modes, origin and clip while it has no device
// context and applies them each time it gets one, so drawing state survives between paints.
//
// Before its window has a system window, a display locks the screen's context, so that texts
// can be measured in constructors; nothing is meant to be drawn then.
//
// Ownership: the display owns its current font, pen and brush, and every tool kept under a push;
// it deletes them when destroyed. setFont/setPen/setBrush answer the tool they replace, which the
// caller then owns; pop answers the tool taken off, which the caller deletes.
#pragma once

#include <windows.h>

#include <vector>

#include "qarvo/core/qarvo_api.h"
#include "qarvo/core/qarvo_colour.h"
#include "qarvo/core/qarvo_geometry.h"

class QarvoWindow;
class QarvoDrawTool;
class QarvoFont;
class QarvoPen;
class QarvoBrush;
class QarvoRegion;
class QarvoBitmap;

class QARVO_API QarvoDisplay {
public:
    explicit QarvoDisplay(QarvoWindow* window);
    QarvoDisplay(const QarvoDisplay&) = delete;
    QarvoDisplay& operator=(const QarvoDisplay&) = delete;
    virtual ~QarvoDisplay();

    QarvoWindow* window() const { return window_; }

    // Nested; the first lock gets the device context (BeginPaint's in paint mode), the last
    // unlock gives it back.
    void lock();
    void unlock();
    bool isLocked() const { return lockCount_ > 0; }
    int lockCount() const { return lockCount_; }
    void setPaintMode(bool on) { paintMode_ = on; }
    bool paintMode() const { return paintMode_; }
    HDC dc() const { return dc_; }

    QarvoFont* font() const { return font_; }
    QarvoPen* pen() const { return pen_; }
    QarvoBrush* brush() const { return brush_; }
    // Each answers the tool it replaces (null when the same tool is set again).
    QarvoFont* setFont(QarvoFont* font);
    QarvoPen* setPen(QarvoPen* pen);
    QarvoBrush* setBrush(QarvoBrush* brush);
    void pushFont(QarvoFont* font);
    void pushPen(QarvoPen* pen);
    void pushBrush(QarvoBrush* brush);
    // Each answers the tool taken off (null when nothing was pushed) and makes the one below
    // current again.
    QarvoFont* popFont();
    QarvoPen* popPen();
    QarvoBrush* popBrush();

    QarvoColour textColour() const { return textColour_; }
    QarvoColour backColour() const { return backColour_; }
    int backMode() const { return backMode_; }
    int drawMode() const { return drawMode_; }
    QarvoColour setTextColour(QarvoColour colour);
    QarvoColour setBackColour(QarvoColour colour);
    int setBackMode(int mode);  // 1 transparent, 2 opaque
    int setDrawMode(int rop2);  // 10 not-xor (drag lines), 13 copy

    // Drawing origin: a window point becomes a content point by adding the origin.
    QarvoPoint origin() const { return origin_; }
    void setOrigin(QarvoPoint origin);

    // Clipping, in the window's client coordinates; kept until removed.
    void setClipRect(const QarvoRect& rect);
    void setClipRegion(const QarvoRegion* region);
    void removeClip();

    QarvoSize textExtent(const char* text, int length = -1);
    // Client rectangle, in drawing coordinates (shifted by the origin).
    virtual QarvoRect bounds();
    QarvoRect clipBox();
    // The rectangle of the paint in progress, otherwise the bounds.
    QarvoRect updateRect();

    // Null invalidates the whole window; an empty rectangle invalidates nothing.
    void invalidate(const QarvoRect* rect = nullptr, bool erase = true);
    void refresh(int area, int erase);

    QarvoColour setPixel(int x, int y, QarvoColour colour);
    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void rectangle(int left, int top, int right, int bottom);
    void rectangle(const QarvoRect& rect);
    void textOut(int x, int y, const char* text);
    void drawBitmap(const QarvoBitmap* bitmap, int x, int y, DWORD rop = SRCCOPY);
    // Copies the part of the bitmap at (srcX, srcY) of the given size, as from a strip.
    void drawBitmap(const QarvoBitmap* bitmap, int x, int y, int srcX, int srcY, int width,
                    int height, DWORD rop = SRCCOPY);

protected:
    // The device context for the first lock outside paint mode, and its release.
    virtual HDC acquireDC();
    virtual void releaseDC(HDC dc);
    HWND windowHandle() const;

private:
    void attach(HDC dc);
    void detach();
    void selectTool(const QarvoDrawTool* tool, HGDIOBJ original);
    void selectFont();
    void selectPen();
    void selectBrush();
    void applyClip();
    template <class Tool>
    void deleteOwned(Tool* current, std::vector<Tool*>& stack);
    template <class Tool>
    Tool* swapTool(Tool*& slot, Tool* tool, void (QarvoDisplay::*select)());
    template <class Tool>
    void pushTool(Tool*& slot, std::vector<Tool*>& stack, Tool* tool,
                  void (QarvoDisplay::*select)());
    template <class Tool>
    Tool* popTool(Tool*& slot, std::vector<Tool*>& stack, void (QarvoDisplay::*select)());

    QarvoWindow* window_;
    int lockCount_ = 0;
    bool paintMode_ = false;
    HDC dc_ = nullptr;
    bool painting_ = false;  // dc_ came from BeginPaint
    int paintLevel_ = 0;     // lock count at which the paint began
    PAINTSTRUCT paint_ = {};
    HGDIOBJ originalFont_ = nullptr;
    HGDIOBJ originalPen_ = nullptr;
    HGDIOBJ originalBrush_ = nullptr;

    QarvoFont* font_ = nullptr;
    QarvoPen* pen_ = nullptr;
    QarvoBrush* brush_ = nullptr;
    std::vector<QarvoFont*> fontStack_;
    std::vector<QarvoPen*> penStack_;
    std::vector<QarvoBrush*> brushStack_;

    QarvoColour textColour_;
    QarvoColour backColour_;
    int backMode_ = OPAQUE;
    int drawMode_ = R2_COPYPEN;
    QarvoPoint origin_;
    bool clipped_ = false;
    RECT clip_ = {};
};
