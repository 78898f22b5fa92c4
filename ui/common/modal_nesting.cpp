/*
 * Counts nested modal runs and calls the hook only for the outermost one, with false at its start
 * and true at its end.
 */
#include "ui/common/modal_nesting.h"

namespace {

ModalWindowsHook windowsHook = nullptr;
int depth = 0;

}  // namespace

ModalWindowsHook setModalWindowsHook(ModalWindowsHook hook) {
    const ModalWindowsHook previous = windowsHook;
    windowsHook = hook;
    return previous;
}

int modalDepth() {
    return depth;
}

ModalRun::ModalRun() {
    if (depth++ == 0 && windowsHook)
        windowsHook(false);
}

ModalRun::~ModalRun() {
    if (--depth == 0 && windowsHook)
        windowsHook(true);
}
