// Set-up of the control pack's window tests: a fresh application object per test, a visible
// host window the controls live in, message pumping, synthetic mouse and key input sent to a
// control, and pixels read back from a memory bitmap copy of a window.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "qarvo/core/qarvo_app.h"
#include "qarvo/core/qarvo_colour.h"
#include "qarvo/layout/qarvo_sizer.h"
#include "qarvo/windows/qarvo_window.h"
#include "tests/support/message_pump.h"

// The host's background, which shows through where a control draws nothing.
constexpr COLORREF hostColour = 0x208020;

// A top-level window that records the WM_COMMAND and WM_MENUSELECT messages it receives.
class HostWindow : public QarvoWindow {
public:
    HostWindow()
        : QarvoWindow(nullptr, new QarvoSizer(40, 40, 420, 320), WS_OVERLAPPEDWINDOW, "host", 0) {
        setClassName("PackTestHost");
        setBackColour(QarvoColour(hostColour));
        createWindow();
        ShowWindow(hwnd(), SW_SHOWNORMAL);
        UpdateWindow(hwnd());
    }
    LRESULT handleMessage(QarvoEvent& e) override {
        if (e.message == WM_COMMAND)
            commands.push_back(e);
        if (e.message == WM_MENUSELECT)
            menuSelects.push_back(e);
        return QarvoWindow::handleMessage(e);
    }
    std::vector<QarvoEvent> commands;
    std::vector<QarvoEvent> menuSelects;
};

// One application and one host window for the whole process: hiding or destroying a shown
// top-level window costs Wine about two seconds without a window manager. Each test deletes
// the controls it made in the host.
class PackTest : public ::testing::Test, public MessagePump {
protected:
    void SetUp() override {
        if (!app_) {
            static char empty[] = "";
            app_ = new QarvoApp(GetModuleHandleA(nullptr), nullptr, empty, SW_SHOWNORMAL);
            qarvoApp = app_;
            host_ = new HostWindow();
        }
        drain();
        host_->commands.clear();
        host_->menuSelects.clear();
    }
    void TearDown() override {
        std::vector<QarvoWindow*> made = host_->children();
        for (QarvoWindow* child : made)
            delete child;
        drain();
        host_->commands.clear();
        host_->menuSelects.clear();
    }
    // Paints the window now and lets the queue settle.
    static void paint(HWND hwnd) {
        InvalidateRect(hwnd, nullptr, TRUE);
        UpdateWindow(hwnd);
        drain();
    }
    static LPARAM at(int x, int y) { return MAKELPARAM(x, y); }
    static void press(HWND w, int x, int y) {
        SendMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON, at(x, y));
    }
    static void release(HWND w, int x, int y) { SendMessageA(w, WM_LBUTTONUP, 0, at(x, y)); }
    static void clickAt(HWND w, int x, int y) {
        press(w, x, y);
        release(w, x, y);
    }
    static void spaceBar(HWND w) {
        SendMessageA(w, WM_KEYDOWN, VK_SPACE, 0);
        SendMessageA(w, WM_KEYUP, VK_SPACE, 0xC0000000);
    }

    static inline QarvoApp* app_ = nullptr;
    static inline HostWindow* host_ = nullptr;
};

// The client area of a window copied into a memory bitmap; pixels read from the copy.
class PixelCopy {
public:
    explicit PixelCopy(HWND hwnd) {
        RECT r;
        GetClientRect(hwnd, &r);
        width_ = r.right;
        height_ = r.bottom;
        HDC dc = GetDC(hwnd);
        memory_ = CreateCompatibleDC(dc);
        bitmap_ = CreateCompatibleBitmap(dc, width_, height_);
        old_ = SelectObject(memory_, bitmap_);
        BitBlt(memory_, 0, 0, width_, height_, dc, 0, 0, SRCCOPY);
        ReleaseDC(hwnd, dc);
    }
    ~PixelCopy() {
        SelectObject(memory_, old_);
        DeleteObject(bitmap_);
        DeleteDC(memory_);
    }
    PixelCopy(const PixelCopy&) = delete;
    PixelCopy& operator=(const PixelCopy&) = delete;
    COLORREF at(int x, int y) const { return GetPixel(memory_, x, y) & 0xFFFFFF; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    HDC memory_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
    int width_ = 0;
    int height_ = 0;
};

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kGray = 0x808080;
constexpr COLORREF kBlack = 0x000000;
inline COLORREF buttonFaceColour() {
    return GetSysColor(COLOR_BTNFACE) & 0xFFFFFF;
}
