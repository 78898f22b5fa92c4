/*
 * Calls the shared hook at both ends of a WaitCursor's life; a hook swapped in between receives
 * the closing false.
 */
#include "ui/messages/wait_cursor.h"

#include "ui/messages/platform_hooks.h"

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
