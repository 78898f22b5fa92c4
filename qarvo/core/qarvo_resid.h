// A resource id: a number (or a name) plus an optional resource-library name. Without a library
// the resource comes from the application's instance.
#pragma once

#include <windows.h>

#include "qarvo/core/qarvo_api.h"

struct QARVO_API QarvoResId {
    int id = 0;
    const char* library = nullptr;  // a DLL holding the resource; null: the program itself
    const char* name = nullptr;     // the name form; null: the numeric id

    QarvoResId() = default;
    QarvoResId(int number, const char* libraryName = nullptr)  // NOLINT: ids convert implicitly
        : id(number), library(libraryName) {}
    static QarvoResId named(const char* resourceName, const char* libraryName = nullptr) {
        QarvoResId r;
        r.name = resourceName;
        r.library = libraryName;
        return r;
    }

    // The module to load from: the library (loaded once and kept) or the application instance.
    HINSTANCE module() const;
    // MAKEINTRESOURCE(id), or the name.
    LPCSTR resourceName() const { return name ? name : MAKEINTRESOURCEA(id); }
};
