/*
 * Drops the newest visited page unless it is the last one left, and places the frame in proportion
 * to the screen.
 */
#include "help/viewer/help_history.h"

uint32_t HelpHistory::back() {
    if (pages_.size() < 2)
        return newest();
    pages_.pop_back();
    return pages_.back();
}

HelpFramePlacement helpFramePlacement(int32_t w, int32_t h) {
    return {w / 2, h - (15 * h) / 16, w / 2 - w / 20, h - h / 4};
}
