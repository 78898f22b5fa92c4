#include "objects/property_values.h"

#include <algorithm>
#include <cstdint>
#include <new>

PropertyValues::PropertyValues(const PropertyValues& other) : data_(&one_) {
    if (other.size_ > 1)
        growTo(other.size_);
    std::copy(other.begin(), other.end(), data_);
    size_ = other.size_;
}

PropertyValues& PropertyValues::operator=(const PropertyValues& other) {
    if (this == &other)
        return *this;
    if (other.size_ > capacity_) {
        // The array is made first: a failure to allocate leaves this list as it was.
        YxCString* bigger = new YxCString[other.size_];
        std::copy(other.begin(), other.end(), bigger);
        release();
        data_ = bigger;
        capacity_ = other.size_;
    } else {
        std::copy(other.begin(), other.end(), data_);
        for (uint32_t i = other.size_; i < size_; ++i)
            data_[i] = YxCString();
    }
    size_ = other.size_;
    return *this;
}

void PropertyValues::release() {
    if (!heldInline())
        delete[] data_;
    else
        one_ = YxCString();
}

void PropertyValues::growTo(uint32_t capacity) {
    YxCString* bigger = new YxCString[capacity];
    std::copy(begin(), end(), bigger);
    release();
    data_ = bigger;
    capacity_ = capacity;
}

void PropertyValues::reserve(size_t count) {
    if (count > capacity_) {
        if (count > UINT32_MAX)
            throw std::bad_alloc();
        growTo(uint32_t(count));
    }
}

void PropertyValues::push_back(const YxCString& text) {
    // The text may be one of the values: it is copied before the list grows.
    const YxCString kept(text);
    emplace_back() = kept;
}

YxCString& PropertyValues::emplace_back() {
    if (size_ == capacity_) {
        if (capacity_ > UINT32_MAX / 2)
            throw std::bad_alloc();
        growTo(capacity_ * 2);
    }
    return data_[size_++];
}

void PropertyValues::resize(size_t count) {
    // A list grown one value at a time grows its array by doubling.
    if (count > capacity_)
        reserve(std::max<size_t>(count, size_t(capacity_) * 2));
    while (size_ > count)
        pop_back();
    // The places past the size hold empty strings already.
    size_ = uint32_t(count);
}
