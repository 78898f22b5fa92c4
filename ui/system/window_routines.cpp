/*
 * Gives framework windows, displays and fonts the Win32 services they need: cached metrics,
 * placement, coordinate conversion, colours and centred text. Most routines fetch a handle or
 * device context from the framework object, call Win32 and convert the result back.
 * cacheScreenMetrics must run before fontHeightForPoints is used without a display, since that
 * reads the cached pixels per inch.
 */
#include "ui/system/window_routines.h"

#include <windows.h>

#include <new>

#include "qarvo/draw/qarvo_display.h"
#include "qarvo/draw/qarvo_font.h"
#include "qarvo/system/qarvo_screen.h"
#include "qarvo/windows/qarvo_window.h"
#include "ui/common/dialog_units.h"

namespace {

// Lets the wrappers below pass a missing window on as a null handle instead of dereferencing it.
HWND handleOf(QarvoWindow* window) {
    return window ? window->hwnd() : nullptr;
}

// The colour indexes of systemColor; -1 for the fixed light grey.
const int kSystemColours[] = {
    COLOR_CAPTIONTEXT,   COLOR_INACTIVECAPTIONTEXT,
    COLOR_ACTIVECAPTION, COLOR_INACTIVECAPTION,
    COLOR_HIGHLIGHT,     COLOR_HIGHLIGHTTEXT,
    COLOR_MENU,          COLOR_MENUTEXT,
    COLOR_WINDOW,        -1,
};

}  // namespace

void cacheScreenMetrics() {
    ScreenMetrics& m = screenMetrics();
    m.screenWidth = QarvoScreenInfo::width();
    // SM_CYFULLSCREEN is the client height of a full-screen window, so the caption is added back
    // to get the height of the whole window.
    m.usableScreenHeight = GetSystemMetrics(SM_CYFULLSCREEN) + GetSystemMetrics(SM_CYCAPTION);
    m.pixelsPerInchY = QarvoScreenInfo::pixelsPerInchY();
    m.minimumWidth = GetSystemMetrics(SM_CXMIN);
    m.minimumHeight = GetSystemMetrics(SM_CYMIN);
    m.menuHeight = GetSystemMetrics(SM_CYMENU);
    m.frameWidth = GetSystemMetrics(SM_CXFRAME);
    m.frameHeight = GetSystemMetrics(SM_CYFRAME);
    m.borderWidth = GetSystemMetrics(SM_CXBORDER);
    m.borderHeight = GetSystemMetrics(SM_CYBORDER);
    m.dialogFrameWidth = GetSystemMetrics(SM_CXDLGFRAME);
    m.dialogFrameHeight = GetSystemMetrics(SM_CYDLGFRAME);
    m.captionHeight = GetSystemMetrics(SM_CYCAPTION);
    // These use the frame sizes stored above and so must follow them.
    m.tenFrameWidths = 10 * m.frameWidth;
    m.tenFrameHeights = 10 * m.frameHeight;
}

int screenToClient(QarvoWindow* window, QarvoPoint& point) {
    POINT p{point.x, point.y};
    const int ok = ScreenToClient(handleOf(window), &p);
    point = QarvoPoint(p.x, p.y);
    return ok;
}

int clientToScreen(QarvoWindow* window, QarvoPoint& point) {
    POINT p{point.x, point.y};
    const int ok = ClientToScreen(handleOf(window), &p);
    point = QarvoPoint(p.x, p.y);
    return ok;
}

int enableWindow(QarvoWindow* window, int enable) {
    // EnableWindow answers whether the window was disabled before, not whether the call succeeded.
    return EnableWindow(handleOf(window), enable ? TRUE : FALSE);
}

int isWindowIconic(QarvoWindow* window) {
    return IsIconic(handleOf(window));
}

int isWindowZoomed(QarvoWindow* window) {
    return IsZoomed(handleOf(window));
}

void centreWindow(QarvoWindow* window, int onParent) {
    HWND hwnd = handleOf(window);
    RECT r{0, 0, 0, 0};
    // A window that cannot be measured counts as having no size.
    if (!hwnd || !GetWindowRect(hwnd, &r))
        r = RECT{0, 0, 0, 0};
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    const int screenWidth = QarvoScreenInfo::width();
    const int screenHeight = QarvoScreenInfo::height();
    // For a top-level popup GetParent answers the owner, so dialogs are centred over the window
    // that opened them.
    HWND parent = hwnd ? GetParent(hwnd) : nullptr;
    RECT p;
    int left;
    int top;
    if (onParent && parent && GetWindowRect(parent, &p)) {
        // A parent from 100 to 500 and a width of 200 give 100 + (400 - 200) / 2 = 200.
        left = p.left + ((p.right - p.left) - width) / 2;
        top = p.top + ((p.bottom - p.top) - height) / 2;
        if (left + width > screenWidth)
            left = screenWidth - width;
        if (top + height > screenHeight)
            top = screenHeight - height;
    } else {
        left = (screenWidth - width) / 2;
        top = (screenHeight - height) / 2;
    }
    // These limits come after the right and bottom ones so that they win: a window 900 wide on a
    // screen of 800 is first moved to -100 and then to 0, which keeps its top left corner in view.
    if (left < 0)
        left = 0;
    if (top < 0)
        top = 0;
    // The position is in screen coordinates, which MoveWindow takes only for top-level windows; a
    // child's would be relative to its parent.
    if (hwnd)
        MoveWindow(hwnd, left, top, width, height, TRUE);
}

void getDialogBaseUnits(int useWindow, QarvoSize& size, QarvoWindow* window) {
    // A box of 4 by 8 dialog units is one base unit each way.
    if (useWindow && window && window->hwnd() && IsWindow(window->hwnd()))
        size = QarvoDialogUnits(4, 8, window).pixels();
    else
        size = QarvoDialogUnits::baseUnits(nullptr);
}

QarvoSize fontHeightForPoints(int points, QarvoDisplay* display) {
    int perInch = screenMetrics().pixelsPerInchY;
    if (display) {
        display->lock();
        // The device context is read between lock and unlock; without one the cached screen value
        // stands.
        if (display->dc())
            perInch = GetDeviceCaps(display->dc(), LOGPIXELSY);
        display->unlock();
    }
    // The int argument selects the other overload, so this is not a recursive call.
    return fontHeightForPoints(points, perInch);
}

RgbColour systemColor(int index) {
    RgbColour colour;
    if (index < 0 || index >= static_cast<int>(sizeof kSystemColours / sizeof kSystemColours[0]))
        return colour;
    // The marker must be caught before GetSysColor, which knows no index -1.
    if (kSystemColours[index] < 0)
        return RgbColour{192, 192, 192, 0};
    const COLORREF value = GetSysColor(kSystemColours[index]);
    colour.red = GetRValue(value);
    colour.green = GetGValue(value);
    colour.blue = GetBValue(value);
    return colour;
}

void drawTextCentred(QarvoDisplay* display, const QarvoRect& rect, const char* text) {
    if (!display || !text)
        return;
    const int length = static_cast<int>(lstrlenA(text));
    const QarvoSize extent = display->textExtent(text, length);
    // A rectangle 100 wide and a text of 40 leave 30 on each side. A text of 140 starts 20 left of
    // the rectangle, as nothing is clipped here.
    const int x = rect.left() + (rect.width() - extent.cx) / 2;
    const int y = rect.top() + (rect.height() - extent.cy) / 2;
    if (display->dc())
        TextOutA(display->dc(), x, y, text, length);
}

QarvoFont* fontFromProperties(ObjectInstance* object) {
    const FontChoice choice = fontChoiceFromProperties(object);
    // The nothrow form makes a failed allocation give null instead of an exception.
    return new (std::nothrow) QarvoFont(choice.face, QarvoSize(0, -choice.points), choice.weight);
}
