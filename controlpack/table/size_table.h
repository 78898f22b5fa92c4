// The sizes of a table's rows (or columns) that were set by index: pages of 256 signed 16-bit
// sizes made on demand, -1 meaning the default. A size that does not fit in 16 bits as a
// non-negative value reads back as the default. Portable: no Windows header.
#pragma once

#include <cstdint>

#include "controlpack/table/grow_array.h"

class SizeTable {
public:
    SizeTable() = default;
    SizeTable(const SizeTable&) = delete;
    SizeTable& operator=(const SizeTable&) = delete;
    ~SizeTable();

    // Not stored when the page cannot be made.
    void set(std::uint32_t index, int size);
    // Every index from one to the other, in either order.
    void setSpan(std::uint32_t from, std::uint32_t to, int size);
    // The stored size when one was set and is not negative, else the default.
    int get(std::uint32_t index, int defaultSize) const;
    // The highest index ever given a size.
    std::uint32_t lastSized() const { return lastSized_; }

private:
    mutable GrowArray pages_{100, nullptr};
    std::uint32_t lastSized_ = 0;
};
