// The values of one property, value 0 first. Nearly every property has exactly one value: it is
// kept in the list itself, and only a list of more values takes an array of its own. A project
// then holds one allocation less per property, and a walk over its values one pointer less.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/yxstring.h"

class PropertyValues {
public:
    PropertyValues() : data_(&one_) {}
    PropertyValues(const PropertyValues& other);
    PropertyValues& operator=(const PropertyValues& other);
    ~PropertyValues() { release(); }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const YxCString* data() const { return data_; }
    const YxCString* begin() const { return data_; }
    const YxCString* end() const { return data_ + size_; }
    YxCString* begin() { return data_; }
    YxCString* end() { return data_ + size_; }
    const YxCString& operator[](size_t index) const { return data_[index]; }
    YxCString& operator[](size_t index) { return data_[index]; }
    YxCString& back() { return data_[size_ - 1]; }

    void push_back(const YxCString& text);
    // Appends an empty value and answers it.
    YxCString& emplace_back();
    void pop_back() { data_[--size_] = YxCString(); }
    // Empty values are appended, or the last ones removed, until the list has count values.
    void resize(size_t count);
    // Room for count values without a further allocation.
    void reserve(size_t count);
    void clear() { resize(0); }

private:
    bool heldInline() const { return data_ == &one_; }
    void release();
    // Moves the values to an array of the capacity (at least the size).
    void growTo(uint32_t capacity);

    // &one_, or an array of capacity_ strings whose places past size_ hold empty strings.
    YxCString* data_;
    uint32_t size_ = 0;
    uint32_t capacity_ = 1;
    YxCString one_;
};
