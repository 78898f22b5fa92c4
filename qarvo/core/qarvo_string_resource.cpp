/*
 * Loads a string-table entry through a 256-byte stack buffer; the string stays empty when
 * LoadStringA returns 0.
 */
#include <windows.h>

#include "qarvo/core/qarvo_resid.h"
#include "qarvo/core/qarvo_string.h"

QarvoString::QarvoString(const QarvoResId& id) {
    char buffer[256];
    int n = LoadStringA(id.module(), static_cast<UINT>(id.id), buffer, sizeof buffer);
    if (n > 0)
        *this = QarvoString(buffer, n);
}
