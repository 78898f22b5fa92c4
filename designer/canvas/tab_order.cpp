/*
 * Keeps the tab numbers on the design objects themselves, while TabOrderRun counts the clicks,
 * which tabClick hands out as numbers and compares with the tab stops that numberTabStops counted.
 */
#include "designer/canvas/tab_order.h"

#include <algorithm>

void numberTabStops(const DesignItems& items, bool reset, TabOrderRun& run) {
    if (reset)
        run = TabOrderRun();
    int n = 0;
    for (DesignItem* item : items) {
        if (!item->takesTabStop()) {
            item->tabNumber = 0;
        } else if (reset) {
            item->tabNumber = ++n;
            run.tabStopCount = n;
        }
    }
}

bool tabClick(const DesignItems& items, DesignItem& clicked, TabOrderRun& run) {
    const int n = ++run.tabClicks;
    const int old = clicked.tabNumber;
    clicked.tabNumber = n;
    // With A, B, C numbered 1, 2, 3, a first click on C gives n 1 and old 3, so C takes 1, A moves
    // to 2 and B to 3.
    for (DesignItem* item : items) {
        if (item != &clicked && item->takesTabStop() && item->tabNumber >= n &&
            item->tabNumber < old)
            ++item->tabNumber;
    }
    return clicked.takesTabStop() && n >= run.tabStopCount;
}

DesignItems sortedByTabNumber(const DesignItems& items) {
    DesignItems sorted = items;
    std::stable_sort(sorted.begin(), sorted.end(), [](const DesignItem* a, const DesignItem* b) {
        return a->tabNumber < b->tabNumber;
    });
    return sorted;
}
