/*
 * Holds the shared metrics record and converts between client and window rectangles by adding up
 * the thickness of each edge.
 */
#include "ui/common/screen_metrics.h"

ScreenMetrics& screenMetrics() {
    static ScreenMetrics metrics;
    return metrics;
}

void adjustWindowRect(QarvoRect& rect, unsigned long style, bool hasMenu, bool toWindow,
                      const ScreenMetrics& m) {
    // The edges are summed as positive numbers and the sign turns them outward or inward. With
    // caption 20, sizing frame 4 and menu 18, the top sum is 42, so a client top of 100 becomes a
    // window top of 58.
    const int sign = toWindow ? 1 : -1;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    if ((style & kStyleCaption) == kStyleCaption)
        top += m.captionHeight;
    // The dialog frame is tested first, so it wins when both frame bits are set.
    if (style & kStyleModalFrame) {
        top += m.dialogFrameHeight + m.borderHeight;
        bottom += m.dialogFrameHeight;
        left += m.dialogFrameWidth + m.borderWidth;
        right += m.dialogFrameWidth + m.borderWidth;
    } else if (style & kStyleThickFrame) {
        top += m.frameHeight;
        bottom += m.frameHeight;
        left += m.frameWidth;
        right += m.frameWidth;
    } else {
        top += m.borderHeight;
        bottom += m.borderHeight;
        left += m.borderWidth;
        right += m.borderWidth;
    }
    if (hasMenu)
        top += m.menuHeight;
    rect = QarvoRect(rect.left() - sign * left, rect.top() - sign * top,
                     rect.right() + sign * right, rect.bottom() + sign * bottom);
}
