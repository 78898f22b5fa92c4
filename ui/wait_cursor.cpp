#include "ui/wait_cursor.h"

#include "ui/platform_defaults.h"

namespace {

CursorHook currentHook = platformSetCursor;

}  // namespace

CursorHook setCursorHook(CursorHook hook) {
    CursorHook previous = currentHook;
    currentHook = hook ? hook : platformSetCursor;
    return previous;
}

WaitCursor::WaitCursor() {
    currentHook(true);
}

WaitCursor::~WaitCursor() {
    currentHook(false);
}
