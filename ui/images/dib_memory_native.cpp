/*
 * Keeps the zeroed rows in a heap block; handle_ and bits_ hold the same address, and a request
 * for 0 bytes takes 1.
 */
#include <cstdlib>

#include "ui/images/dib_memory.h"

bool DibMemory::allocate(std::size_t bytes) {
    release();
    void* block = std::calloc(bytes ? bytes : 1, 1);
    if (!block)
        return false;
    handle_ = block;
    bits_ = static_cast<std::uint8_t*>(block);
    return true;
}

void DibMemory::release() {
    std::free(handle_);
    handle_ = nullptr;
    bits_ = nullptr;
}
