/*
 * Shows the wait cursor for the lifetime of a WaitCursor object, through a hook that can be
 * replaced.
 */
#include "ui/wait_cursor.h"

#include "ui/platform_defaults.h"

namespace {

CursorHook currentHook = platformSetCursor;

}  // namespace

CursorHook setCursorHook(CursorHook hook) {
    return replaceHook(currentHook, hook, platformSetCursor);
}

WaitCursor::WaitCursor() {
    currentHook(true);
}

WaitCursor::~WaitCursor() {
    currentHook(false);
}
