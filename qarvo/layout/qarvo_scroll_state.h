// The arithmetic of one scroll bar, free of Windows headers: a range, a page size, a position
// kept inside the range, the position it had before it last changed (`previous`), and the steps
// that the line and page codes move by.
#pragma once

#include "qarvo/core/qarvo_api.h"

// The scroll codes of WM_HSCROLL and WM_VSCROLL.
enum QarvoScrollCode {
    qarvoScrollLineBack = 0,
    qarvoScrollLineForward = 1,
    qarvoScrollPageBack = 2,
    qarvoScrollPageForward = 3,
    qarvoScrollThumbPosition = 4,
    qarvoScrollThumbTrack = 5,
    qarvoScrollTop = 6,
    qarvoScrollBottom = 7,
    qarvoScrollEnd = 8,
};

struct QARVO_API QarvoScrollState {
    int minimum = 0;
    int maximum = 0;
    int page = 0;  // visible units; 0 when the bar shows no proportional thumb
    int position = 0;
    int previous = 0;
    int lineStep = 1;
    int pageStep = 1;

    // The highest position the thumb can reach: with a page of n units, the last n - 1 units of
    // the range are never the first one shown.
    int lastPosition() const;
    int clamp(int value) const;
    // Moves the position (kept inside the range); when it changes, the old one becomes
    // `previous`. Answers whether it changed.
    bool moveTo(int value);
    // The position a scroll code leads to (thumb is the thumb position of the message);
    // unknown codes and SB_ENDSCROLL leave it where it is.
    int positionFor(int code, int thumb) const;
    // Whether a code changes the position at all (SB_ENDSCROLL and unknown codes do not).
    static bool moves(int code);
    // The lines of `step` pixels (at least 1) it takes to bring content `extent` pixels deep
    // into a view `visible` pixels deep: the highest position of a scroller's bar.
    static int linesBeyond(int extent, int visible, int step);
};
