// Small GDI helpers for drawing tabs: solid one-pixel pens and brushes of a colour, selected for
// one step and deleted again.
#pragma once

#include <windows.h>

#include <initializer_list>

class ScopedPen {
public:
    // A solid one-pixel pen of the colour.
    ScopedPen(HDC dc, COLORREF colour) : dc_(dc), pen_(CreatePen(PS_SOLID, 1, colour)) {
        previous_ = SelectObject(dc_, pen_);
    }
    // A stock pen (WHITE_PEN, BLACK_PEN).
    ScopedPen(HDC dc, int stock, bool) : dc_(dc) {
        previous_ = SelectObject(dc_, GetStockObject(stock));
    }
    ~ScopedPen() {
        SelectObject(dc_, previous_);
        if (pen_)
            DeleteObject(pen_);
    }
    ScopedPen(const ScopedPen&) = delete;
    ScopedPen& operator=(const ScopedPen&) = delete;

private:
    HDC dc_;
    HPEN pen_ = nullptr;
    HGDIOBJ previous_;
};

class ScopedBrush {
public:
    ScopedBrush(HDC dc, COLORREF colour) : dc_(dc), brush_(CreateSolidBrush(colour)) {
        previous_ = SelectObject(dc_, brush_);
    }
    ~ScopedBrush() {
        SelectObject(dc_, previous_);
        DeleteObject(brush_);
    }
    ScopedBrush(const ScopedBrush&) = delete;
    ScopedBrush& operator=(const ScopedBrush&) = delete;

private:
    HDC dc_;
    HBRUSH brush_;
    HGDIOBJ previous_;
};

// A line through the points, from the first.
inline void polyline(HDC dc, std::initializer_list<POINT> points) {
    const POINT* p = points.begin();
    MoveToEx(dc, p->x, p->y, nullptr);
    for (++p; p != points.end(); ++p)
        LineTo(dc, p->x, p->y);
}

inline COLORREF buttonFace() {
    return GetSysColor(COLOR_BTNFACE);
}
inline COLORREF buttonShadow() {
    return GetSysColor(COLOR_BTNSHADOW);
}
