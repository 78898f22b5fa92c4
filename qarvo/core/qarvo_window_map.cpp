/*
 * Maps window handles to objects it does not own, with one object per handle.
 */
#include "qarvo/core/qarvo_window_map.h"

void QarvoWindowMap::add(HWND hwnd, QarvoWindow* window) {
    // Null handles or objects are ignored; adding a known handle replaces its object.
    if (hwnd && window)
        map_[hwnd] = window;
}

QarvoWindow* QarvoWindowMap::find(HWND hwnd) const {
    auto it = map_.find(hwnd);
    return it == map_.end() ? nullptr : it->second;
}

void QarvoWindowMap::remove(HWND hwnd) {
    map_.erase(hwnd);
}

void QarvoWindowMap::forEach(void (*fn)(QarvoWindow*, const void*), const void* data) const {
    for (const auto& entry : map_)
        fn(entry.second, data);
}
