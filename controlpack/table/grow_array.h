// A growable array of pointer-sized entries, the storage under every cell store and the table's
// label and size tables. Reading or writing an entry past the end grows the array first. When
// the array cannot grow (memory, or a size that does not fit in an allocation) it stays as it
// was: that entry reads as the fill value and a write to it is lost. Portable: no Windows header.
#pragma once

#include <cstdint>

class GrowArray {
public:
    explicit GrowArray(std::int32_t growth = 100, void* fill = nullptr)
        : growth_(growth), fill_(fill) {}
    GrowArray(const GrowArray& other);
    GrowArray& operator=(const GrowArray& other);
    ~GrowArray();  // frees the block, not what the entries point to

    // The entry at index; past the end the array grows to max(count + growth, index + 1).
    void*& at(std::uint32_t index);
    template <class T>
    T* itemAt(std::uint32_t index) {
        return static_cast<T*>(at(index));
    }

    std::uint32_t count() const { return count_; }
    void setFill(void* fill) { fill_ = fill; }
    void setGrowth(std::int32_t growth) { growth_ = growth; }

private:
    bool grow(std::uint32_t index);
    void copyEntries(const GrowArray& other);

    std::uint32_t count_ = 0;
    std::int32_t growth_;
    void* fill_;
    void** items_ = nullptr;
    // Handed out for an entry the array could not grow to: reads give fill, writes go nowhere.
    void* lost_ = nullptr;
};
