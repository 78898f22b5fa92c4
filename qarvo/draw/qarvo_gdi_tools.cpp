// The small drawing tools of the layer in one unit: the GDI object base, brushes, pens, clip
// regions, cursors, icons and text metrics. Each keeps its own header.
#include <windows.h>

#include "qarvo/draw/qarvo_brush.h"
#include "qarvo/draw/qarvo_cursor.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/draw/qarvo_gditool.h"
#include "qarvo/draw/qarvo_icon.h"
#include "qarvo/draw/qarvo_pen.h"
#include "qarvo/draw/qarvo_region.h"
#include "qarvo/draw/qarvo_text_metrics.h"

QarvoGdiTool::~QarvoGdiTool() {
    if (handle_ && !stock_)
        DeleteObject(static_cast<HGDIOBJ>(handle_));
}

// Frees an owned object before taking the new one, so object must not be the handle already held:
// it would be deleted and then kept.
void QarvoGdiTool::adopt(void* object, bool stock) {
    if (handle_ && !stock_)
        DeleteObject(static_cast<HGDIOBJ>(handle_));
    handle_ = object;
    stock_ = stock;
}

// A missing or mismatched object leaves a null handle, so isValid() is false while isStock() is
// true.
void QarvoGdiTool::adoptStock(int number, unsigned kind) {
    HGDIOBJ object = GetStockObject(number);
    if (object && GetObjectType(object) != kind)
        object = nullptr;  // a pen made from a brush number would be selected as a brush
    adopt(object, true);
}

QarvoBrush::QarvoBrush(QarvoColour colour) : colour_(colour) {
    adopt(CreateSolidBrush(static_cast<COLORREF>(colour)), false);
}

QarvoBrush::QarvoBrush(int stockObject) {
    adoptStock(stockObject, OBJ_BRUSH);
}

// Width 0 draws one pixel wide. GDI shows dashed and dotted styles only up to width 1; style()
// still answers the style asked for.
QarvoPen::QarvoPen(QarvoColour colour, int style, int width)
    : colour_(colour), style_(style), width_(width) {
    adopt(CreatePen(style, width, static_cast<COLORREF>(colour)), false);
}

QarvoPen::QarvoPen(int stockObject) {
    adoptStock(stockObject, OBJ_PEN);
}

// GDI leaves out the right and bottom edges: (0, 0, 10, 10) covers pixels 0 to 9 each way.
QarvoRegion::QarvoRegion(int left, int top, int right, int bottom)
    : left_(left), top_(top), right_(right), bottom_(bottom) {
    adopt(CreateRectRgn(left, top, right, bottom), false);
}

// The null module selects the system's predefined cursors, which are shared and must not be
// destroyed.
QarvoCursor::QarvoCursor(int systemId)
    : handle_(LoadCursorA(nullptr, MAKEINTRESOURCEA(systemId))) {}

QarvoCursor::QarvoCursor(const QarvoResId& id)
    : handle_(LoadCursorA(id.module(), id.resourceName())) {}

QarvoIcon::QarvoIcon(const QarvoResId& id) {
    handle_ = LoadIconA(id.module(), id.resourceName());
}

QarvoIcon::QarvoIcon(const char* path) {
    if (path && *path) {
        handle_ = static_cast<HICON>(
            LoadImageA(nullptr, path, IMAGE_ICON, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE));
        // Loaded without LR_SHARED, the icon belongs to this object; a failed load leaves nothing
        // to destroy.
        owned_ = handle_ != nullptr;
    }
}

QarvoIcon::~QarvoIcon() {
    if (owned_)
        DestroyIcon(handle_);
}

void QarvoIcon::draw(QarvoDisplay* display, int x, int y) const {
    if (!display || !handle_)
        return;
    display->lock();
    // The lock may yield no device context; unlock() still has to follow to keep the nesting count
    // balanced.
    if (display->dc())
        DrawIcon(display->dc(), x, y, handle_);
    display->unlock();
}

// The base is zeroed first, so the metrics stay zero when there is no display or device context.
QarvoTextMetrics::QarvoTextMetrics(QarvoDisplay* display) : TEXTMETRICA() {
    if (!display)
        return;
    display->lock();
    if (display->dc())
        GetTextMetricsA(display->dc(), this);
    display->unlock();
}
