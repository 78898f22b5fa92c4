/*
 * Keeps the rows in a moveable global block: handle_ names it, and the lock held from allocate()
 * to release() keeps bits_ valid.
 */
#include <windows.h>

#include "ui/images/dib_memory.h"

bool DibMemory::allocate(std::size_t bytes) {
    release();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes ? bytes : 1);
    if (!block)
        return false;
    void* locked = GlobalLock(block);
    if (!locked) {
        // The block is not in handle_ yet, where release() would find it, so it is freed here.
        GlobalFree(block);
        return false;
    }
    handle_ = block;
    bits_ = static_cast<std::uint8_t*>(locked);
    return true;
}

void DibMemory::release() {
    if (handle_) {
        GlobalUnlock(static_cast<HGLOBAL>(handle_));
        GlobalFree(static_cast<HGLOBAL>(handle_));
    }
    handle_ = nullptr;
    bits_ = nullptr;
}
