// Reading the generator's windows in the tests: a dialog item's text and the progress window.
#pragma once

#include <windows.h>

#include <string>

inline std::string itemText(HWND dialog, int id) {
    char text[512] = "";
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

// The progress window of the run in progress, or null.
inline HWND progressWindow() {
    return FindWindowA(nullptr, "Generate Source");
}
