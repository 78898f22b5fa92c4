// The process-wide record of screen metrics, and the window arithmetic that reads it. Portable:
// the Win32 build fills the record from the system (cacheScreenMetrics); the arithmetic here
// only reads it.
#pragma once

#include "qarvo/core/qarvo_geometry.h"

struct ScreenMetrics {
    int screenWidth = 0;
    int usableScreenHeight = 0;  // a full-screen window's client height plus the caption height
    int pixelsPerInchY = 0;
    int minimumWidth = 0;
    int minimumHeight = 0;
    int menuHeight = 0;
    int frameWidth = 0;  // sizing frame
    int frameHeight = 0;
    int borderWidth = 0;
    int borderHeight = 0;
    int dialogFrameWidth = 0;
    int dialogFrameHeight = 0;
    int captionHeight = 0;
    int tenFrameWidths = 0;
    int tenFrameHeights = 0;
};

// The one record of the process; empty until it is first filled.
ScreenMetrics& screenMetrics();

// Window style bits the arithmetic reads, with the values of the Win32 API.
enum WindowStyleBits : unsigned long {
    kStyleCaption = 0x00C00000UL,
    kStyleThickFrame = 0x00040000UL,
    kStyleModalFrame = 0x00000080UL,
};

// Turns a client rectangle into a window rectangle (toWindow) or back, by the metrics: the
// caption when every caption bit is set; then the dialog frame, the sizing frame or the border;
// then the menu bar.
void adjustWindowRect(QarvoRect& rect, unsigned long style, bool hasMenu, bool toWindow,
                      const ScreenMetrics& metrics);
