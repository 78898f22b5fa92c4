// The application's map from system window to framework window object. An entry lives from
// WM_NCCREATE (or from the moment a system window is attached to an object) until WM_NCDESTROY.
#pragma once

#include <windows.h>

#include <unordered_map>

#include "qarvo/core/qarvo_api.h"

class QarvoWindow;

class QARVO_API QarvoWindowMap {
public:
    void add(HWND hwnd, QarvoWindow* window);
    // The object of the window, or null.
    QarvoWindow* find(HWND hwnd) const;
    void remove(HWND hwnd);
    int count() const { return static_cast<int>(map_.size()); }
    // Calls fn for every mapped window (fn must not add or remove entries).
    void forEach(void (*fn)(QarvoWindow* window, const void* data), const void* data) const;

private:
    std::unordered_map<HWND, QarvoWindow*> map_;
};
