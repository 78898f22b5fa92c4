/*
 * Keeps pointers in one heap block, which at replaces by a larger one when an index lies past its
 * end. Growing and copying set count_ only after the new block is filled, so it stays the true
 * length of items_.
 */
#include "controlpack/table/grow_array.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <new>

namespace {

// The most entries one block can hold: the count is 32-bit and the byte size must fit size_t.
constexpr std::uint64_t maxEntries =
    std::min<std::uint64_t>(std::numeric_limits<std::uint32_t>::max(),
                            std::numeric_limits<std::size_t>::max() / sizeof(void*));

}  // namespace

GrowArray::GrowArray(const GrowArray& other) : growth_(other.growth_), fill_(other.fill_) {
    copyEntries(other);
}

GrowArray& GrowArray::operator=(const GrowArray& other) {
    if (this == &other)
        return *this;
    // copyEntries may return early, so the block and count are reset first. Without the self-test
    // this would free its own source.
    delete[] items_;
    items_ = nullptr;
    count_ = 0;
    growth_ = other.growth_;
    fill_ = other.fill_;
    copyEntries(other);
    return *this;
}

void GrowArray::copyEntries(const GrowArray& other) {
    if (other.count_ == 0)
        return;
    items_ = new (std::nothrow) void*[other.count_];
    if (!items_)
        return;  // out of memory: an empty copy
    std::memcpy(items_, other.items_, sizeof(void*) * other.count_);
    count_ = other.count_;
}

GrowArray::~GrowArray() {
    delete[] items_;
}

// The reference points into the block, so the next growth invalidates it.
void*& GrowArray::at(std::uint32_t index) {
    if (index >= count_ && !grow(index)) {
        // Refilled on each failure, so an earlier lost write is not read back.
        lost_ = fill_;
        return lost_;
    }
    return items_[index];
}

bool GrowArray::grow(std::uint32_t index) {
    // Worked out in 64 bits so that neither index + 1 nor count + growth wraps.
    const std::int64_t stepped = static_cast<std::int64_t>(count_) + growth_;
    // Index 250 with count 100 and growth 100 gives max(200, 251) = 251. Even with a negative
    // growth the old entries fit, since at calls only with index >= count_.
    const std::uint64_t wanted =
        std::max<std::uint64_t>(stepped > 0 ? static_cast<std::uint64_t>(stepped) : 0,
                                static_cast<std::uint64_t>(index) + 1);
    if (wanted > maxEntries)
        return false;
    const auto entries = static_cast<std::size_t>(wanted);
    void** block = new (std::nothrow) void*[entries];
    if (!block)
        return false;
    if (count_ != 0)
        std::memcpy(block, items_, sizeof(void*) * count_);
    std::fill(block + count_, block + entries, fill_);
    delete[] items_;
    items_ = block;
    count_ = static_cast<std::uint32_t>(entries);
    return true;
}
