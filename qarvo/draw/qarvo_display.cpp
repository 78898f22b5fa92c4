/*
 * Draws on a device context that is held only between lock() and unlock(), while the tools,
 * colours, modes, origin and clip live in the object. Locks are counted: the outermost one obtains
 * the context, attach() applies the kept state to it, and detach() puts its own objects back
 * before it is given up. Setters therefore work with or without a lock, but the drawing calls do
 * nothing without a context, so callers lock first. In paint mode the context comes from
 * BeginPaint; derived displays can supply theirs through acquireDC() and releaseDC().
 */
#include "qarvo/draw/qarvo_display.h"

#include <algorithm>
#include <cstring>

#include "qarvo/draw/qarvo_bitmap.h"
#include "qarvo/draw/qarvo_brush.h"
#include "qarvo/draw/qarvo_font.h"
#include "qarvo/draw/qarvo_pen.h"
#include "qarvo/draw/qarvo_region.h"
#include "qarvo/windows/qarvo_window.h"

namespace {

HGDIOBJ toolHandle(const QarvoDrawTool* tool) {
    return tool ? static_cast<HGDIOBJ>(tool->handle()) : nullptr;
}

QarvoRect fromRect(const RECT& r) {
    return QarvoRect(r.left, r.top, r.right, r.bottom);
}

// Keeps a new drawing attribute, applies it to the device context when one is bound, and gives
// back the one it replaces.
template <class T, class Apply>
T replaceAttribute(HDC dc, T& attribute, T value, Apply apply) {
    T previous = attribute;
    attribute = value;
    if (dc)
        apply(dc, value);
    return previous;
}

}  // namespace

// The starting font is allocated because the display deletes whichever font it holds at the end.
QarvoDisplay::QarvoDisplay(QarvoWindow* window)
    : window_(window),
      font_(new QarvoFont(SYSTEM_FONT)),
      textColour_(QarvoColour(RGB(0, 0, 0))),
      backColour_(QarvoColour(RGB(255, 255, 255))) {}

QarvoDisplay::~QarvoDisplay() {
    if (dc_) {
        // Destroyed while locked: give the context back before the tools go.
        lockCount_ = 1;
        // Going from 1 to 0 is below any paintLevel_, so this single call ends a paint or releases
        // a plain context, however deep the locks were.
        unlock();
    }
    deleteOwned(font_, fontStack_);
    deleteOwned(pen_, penStack_);
    deleteOwned(brush_, brushStack_);
}

// The current tool and every tool kept under a push are owned; one tool may sit in several
// places (pushed twice), so each is deleted once.
template <class Tool>
void QarvoDisplay::deleteOwned(Tool* current, std::vector<Tool*>& stack) {
    stack.push_back(current);
    // unique() removes only neighbouring duplicates, so equal pointers are brought together first:
    // A, B, A becomes A, B. A null entry does no harm to delete.
    std::sort(stack.begin(), stack.end());
    stack.erase(std::unique(stack.begin(), stack.end()), stack.end());
    for (Tool* tool : stack)
        delete tool;
    stack.clear();
}

HWND QarvoDisplay::windowHandle() const {
    return window_ ? window_->hwnd() : nullptr;
}

// Without a window the handle is null, and GetDC then gives the context of the whole screen.
HDC QarvoDisplay::acquireDC() {
    return GetDC(windowHandle());
}

void QarvoDisplay::releaseDC(HDC dc) {
    ReleaseDC(windowHandle(), dc);
}

// Each call needs a matching unlock(). For example, a plain lock makes the count 1; a paint
// beginning at the next lock sets paintLevel_ to 2. The unlock back to 1 ends the paint and
// fetches a plain context again, and the one to 0 releases that.
void QarvoDisplay::lock() {
    ++lockCount_;
    if (paintMode_ && !painting_ && windowHandle()) {
        // A paint that starts while the display is already locked still has to validate the
        // window, so the plain context is swapped for BeginPaint's until the paint ends.
        if (dc_) {
            // The order matters: detach() works on dc_, and our tools must be out of the context
            // before it is released.
            detach();
            releaseDC(dc_);
            dc_ = nullptr;
        }
        HDC dc = BeginPaint(windowHandle(), &paint_);
        painting_ = true;
        paintLevel_ = lockCount_;
        attach(dc);
        return;
    }
    // Inner locks share the context that the outermost one obtained.
    if (lockCount_ == 1 && !dc_) {
        HDC dc = acquireDC();
        if (dc)
            attach(dc);
    }
}

void QarvoDisplay::unlock() {
    if (lockCount_ <= 0)
        return;
    --lockCount_;
    // True only for the unlock that matches the lock where the paint began; locks nested inside
    // the paint stay above this level.
    if (painting_ && lockCount_ < paintLevel_) {
        detach();
        // EndPaint releases the context itself, so releaseDC() is not called on this path.
        EndPaint(windowHandle(), &paint_);
        dc_ = nullptr;
        painting_ = false;
        paintLevel_ = 0;
        // Outer locks are still held, and their callers expect to go on drawing.
        if (lockCount_ > 0) {
            HDC dc = acquireDC();
            if (dc)
                attach(dc);
        }
        return;
    }
    if (lockCount_ == 0 && dc_) {
        detach();
        releaseDC(dc_);
        dc_ = nullptr;
    }
}

// The context's own objects are read before ours are selected, because selectTool() falls back on
// them and detach() restores them. The colours, modes, origin and clip are applied on every
// attach, since a newly obtained context need not carry them.
void QarvoDisplay::attach(HDC dc) {
    dc_ = dc;
    originalFont_ = GetCurrentObject(dc, OBJ_FONT);
    originalPen_ = GetCurrentObject(dc, OBJ_PEN);
    originalBrush_ = GetCurrentObject(dc, OBJ_BRUSH);
    selectFont();
    selectPen();
    selectBrush();
    SetTextColor(dc, textColour_);
    SetBkColor(dc, backColour_);
    SetBkMode(dc, backMode_);
    SetROP2(dc, drawMode_);
    SetWindowOrgEx(dc, origin_.x, origin_.y, nullptr);
    applyClip();
}

// Puts the context's own objects back, so that none of ours stays selected in it.
void QarvoDisplay::detach() {
    if (!dc_)
        return;
    SelectObject(dc_, originalFont_);
    SelectObject(dc_, originalPen_);
    SelectObject(dc_, originalBrush_);
    SelectClipRgn(dc_, nullptr);
}

// A missing tool, or one without a handle, selects the context's own object, so the tool used
// before does not stay selected and can be deleted.
void QarvoDisplay::selectTool(const QarvoDrawTool* tool, HGDIOBJ original) {
    if (dc_)
        SelectObject(dc_, tool && tool->handle() ? toolHandle(tool) : original);
}

void QarvoDisplay::selectFont() {
    selectTool(font_, originalFont_);
}
void QarvoDisplay::selectPen() {
    selectTool(pen_, originalPen_);
}
void QarvoDisplay::selectBrush() {
    selectTool(brush_, originalBrush_);
}

// The display takes over the new tool and the caller gets the old one to delete. Setting the
// current tool again answers null, so a caller that deletes the answer does not destroy the tool
// in use.
template <class Tool>
Tool* QarvoDisplay::swapTool(Tool*& slot, Tool* tool, void (QarvoDisplay::*select)()) {
    if (tool == slot)
        return nullptr;
    Tool* previous = slot;
    slot = tool;
    (this->*select)();
    return previous;
}

// The replaced tool stays owned by the display on the stack until a pop makes it current again.
template <class Tool>
void QarvoDisplay::pushTool(Tool*& slot, std::vector<Tool*>& stack, Tool* tool,
                            void (QarvoDisplay::*select)()) {
    stack.push_back(slot);
    slot = tool;
    (this->*select)();
}

// The tool in use leaves the display and belongs to the caller, who may delete it because the
// earlier one has been selected in its place. Without a matching push, nothing changes and the
// answer is null.
template <class Tool>
Tool* QarvoDisplay::popTool(Tool*& slot, std::vector<Tool*>& stack,
                            void (QarvoDisplay::*select)()) {
    if (stack.empty())
        return nullptr;
    Tool* taken = slot;
    slot = stack.back();
    stack.pop_back();
    (this->*select)();
    return taken;
}

QarvoFont* QarvoDisplay::setFont(QarvoFont* font) {
    return swapTool(font_, font, &QarvoDisplay::selectFont);
}

QarvoPen* QarvoDisplay::setPen(QarvoPen* pen) {
    return swapTool(pen_, pen, &QarvoDisplay::selectPen);
}

QarvoBrush* QarvoDisplay::setBrush(QarvoBrush* brush) {
    return swapTool(brush_, brush, &QarvoDisplay::selectBrush);
}

void QarvoDisplay::pushFont(QarvoFont* font) {
    pushTool(font_, fontStack_, font, &QarvoDisplay::selectFont);
}

void QarvoDisplay::pushPen(QarvoPen* pen) {
    pushTool(pen_, penStack_, pen, &QarvoDisplay::selectPen);
}

void QarvoDisplay::pushBrush(QarvoBrush* brush) {
    pushTool(brush_, brushStack_, brush, &QarvoDisplay::selectBrush);
}

QarvoFont* QarvoDisplay::popFont() {
    return popTool(font_, fontStack_, &QarvoDisplay::selectFont);
}

QarvoPen* QarvoDisplay::popPen() {
    return popTool(pen_, penStack_, &QarvoDisplay::selectPen);
}

QarvoBrush* QarvoDisplay::popBrush() {
    return popTool(brush_, brushStack_, &QarvoDisplay::selectBrush);
}

QarvoColour QarvoDisplay::setTextColour(QarvoColour colour) {
    return replaceAttribute(dc_, textColour_, colour, SetTextColor);
}

QarvoColour QarvoDisplay::setBackColour(QarvoColour colour) {
    return replaceAttribute(dc_, backColour_, colour, SetBkColor);
}

int QarvoDisplay::setBackMode(int mode) {
    return replaceAttribute(dc_, backMode_, mode, SetBkMode);
}

int QarvoDisplay::setDrawMode(int rop2) {
    return replaceAttribute(dc_, drawMode_, rop2, SetROP2);
}

// The origin is the logical point shown at the top left: with (10, 20), drawing at (15, 25) lands
// on device pixel (5, 5).
void QarvoDisplay::setOrigin(QarvoPoint origin) {
    origin_ = origin;
    if (dc_)
        SetWindowOrgEx(dc_, origin.x, origin.y, nullptr);
}

// Clip regions are in device units, so the origin does not shift this rectangle.
void QarvoDisplay::setClipRect(const QarvoRect& rect) {
    clip_ = {rect.left(), rect.top(), rect.right(), rect.bottom()};
    clipped_ = true;
    applyClip();
}

void QarvoDisplay::setClipRegion(const QarvoRegion* region) {
    if (!region) {
        removeClip();
        return;
    }
    // Only the four edges are copied; the region object is not needed after the call.
    clip_ = {region->left(), region->top(), region->right(), region->bottom()};
    clipped_ = true;
    applyClip();
}

void QarvoDisplay::removeClip() {
    clipped_ = false;
    applyClip();
}

void QarvoDisplay::applyClip() {
    if (!dc_)
        return;
    if (!clipped_) {
        // A null region removes only the clip set here; the limits BeginPaint puts on its context
        // remain.
        SelectClipRgn(dc_, nullptr);
        return;
    }
    HRGN region = CreateRectRgn(clip_.left, clip_.top, clip_.right, clip_.bottom);
    SelectClipRgn(dc_, region);  // the context keeps a copy
    DeleteObject(region);
}

// Takes its own lock, so it can be called at any time and measures with the current font. A
// negative length means up to the terminating null; without a context the size is 0 x 0.
QarvoSize QarvoDisplay::textExtent(const char* text, int length) {
    if (!text)
        text = "";
    if (length < 0)
        length = static_cast<int>(std::strlen(text));
    SIZE size = {0, 0};
    lock();
    if (dc_)
        GetTextExtentPoint32A(dc_, text, length, &size);
    unlock();
    return QarvoSize(size.cx, size.cy);
}

QarvoRect QarvoDisplay::bounds() {
    RECT client = {0, 0, 0, 0};
    if (windowHandle())
        GetClientRect(windowHandle(), &client);
    // Shifts the client area to logical coordinates: a 100 x 50 client with origin (10, 20) gives
    // (10, 20, 110, 70).
    OffsetRect(&client, origin_.x, origin_.y);
    return fromRect(client);
}

QarvoRect QarvoDisplay::clipBox() {
    RECT box = {0, 0, 0, 0};
    lock();
    if (dc_)
        GetClipBox(dc_, &box);
    unlock();
    return fromRect(box);
}

// During a paint this is the area BeginPaint reported, shifted to logical coordinates; otherwise
// the whole of bounds().
QarvoRect QarvoDisplay::updateRect() {
    if (painting_) {
        RECT area = paint_.rcPaint;
        OffsetRect(&area, origin_.x, origin_.y);
        return fromRect(area);
    }
    return bounds();
}

// The rectangle is in client coordinates, without the origin. Null means the whole client area,
// whereas an empty or inverted rectangle invalidates nothing.
void QarvoDisplay::invalidate(const QarvoRect* rect, bool erase) {
    HWND hwnd = windowHandle();
    if (!hwnd)
        return;
    if (!rect) {
        InvalidateRect(hwnd, nullptr, erase ? TRUE : FALSE);
        return;
    }
    if (rect->right() <= rect->left() || rect->bottom() <= rect->top())
        return;
    RECT area = {rect->left(), rect->top(), rect->right(), rect->bottom()};
    InvalidateRect(hwnd, &area, erase ? TRUE : FALSE);
}

void QarvoDisplay::refresh(int area, int erase) {
    (void)area;  // every caller refreshes the whole area
    invalidate(nullptr, erase != 0);
}

// Answers the colour actually set, which the device may have approximated. With no context, or
// when SetPixel fails with -1 (a point outside the clip, for instance), the text colour is
// returned instead.
QarvoColour QarvoDisplay::setPixel(int x, int y, QarvoColour colour) {
    if (!dc_)
        return textColour_;
    COLORREF set = SetPixel(dc_, x, y, colour);
    if (set == static_cast<COLORREF>(-1))
        return textColour_;
    return QarvoColour(set);
}

void QarvoDisplay::moveTo(int x, int y) {
    if (dc_)
        MoveToEx(dc_, x, y, nullptr);
}

void QarvoDisplay::lineTo(int x, int y) {
    if (dc_)
        LineTo(dc_, x, y);
}

// The right and bottom edges are excluded: (0, 0, 10, 10) covers pixels 0 to 9 each way.
void QarvoDisplay::rectangle(int left, int top, int right, int bottom) {
    if (dc_)
        Rectangle(dc_, left, top, right, bottom);
}

void QarvoDisplay::rectangle(const QarvoRect& rect) {
    rectangle(rect.left(), rect.top(), rect.right(), rect.bottom());
}

void QarvoDisplay::textOut(int x, int y, const char* text) {
    if (dc_ && text)
        TextOutA(dc_, x, y, text, static_cast<int>(std::strlen(text)));
}

void QarvoDisplay::drawBitmap(const QarvoBitmap* bitmap, int x, int y, DWORD rop) {
    if (!bitmap)
        return;
    QarvoSize size = bitmap->size();
    drawBitmap(bitmap, x, y, 0, 0, size.cx, size.cy, rop);
}

void QarvoDisplay::drawBitmap(const QarvoBitmap* bitmap, int x, int y, int srcX, int srcY,
                              int width, int height, DWORD rop) {
    if (!dc_ || !bitmap || !bitmap->handle() || width <= 0 || height <= 0)
        return;
    // A bitmap can be blitted only from a context it is selected in, so a temporary one is made
    // for each call.
    HDC source = CreateCompatibleDC(dc_);
    if (!source)
        return;
    HGDIOBJ previous = SelectObject(source, bitmap->handle());
    BitBlt(dc_, x, y, width, height, source, srcX, srcY, rop);
    // The bitmap must leave the temporary context before that is deleted, so that its owner can
    // select or delete it later.
    SelectObject(source, previous);
    DeleteDC(source);
}
