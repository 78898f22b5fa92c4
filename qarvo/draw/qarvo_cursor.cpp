/*
 * Loads a shared cursor; handle() is null when the load fails.
 */
#include "qarvo/draw/qarvo_cursor.h"

QarvoCursor::QarvoCursor(int systemId)
    : handle_(LoadCursorA(nullptr, MAKEINTRESOURCEA(systemId))) {}

QarvoCursor::QarvoCursor(const QarvoResId& id)
    : handle_(LoadCursorA(id.module(), id.resourceName())) {}
