// The block of pixel rows of a device-independent bitmap: zero-filled, and locked for the life of
// the owner. The Win32 build takes moveable global memory (what the system's DIB calls expect),
// the native build the heap.
#pragma once

#include <cstddef>
#include <cstdint>

class DibMemory {
public:
    DibMemory() = default;
    DibMemory(const DibMemory&) = delete;
    DibMemory& operator=(const DibMemory&) = delete;
    ~DibMemory() { release(); }

    // Allocates and locks bytes zeroed bytes; false (and nothing held) when that fails.
    bool allocate(std::size_t bytes);
    void release();
    std::uint8_t* bits() const { return bits_; }

private:
    void* handle_ = nullptr;
    std::uint8_t* bits_ = nullptr;
};
