/*
 * Implements the vector of string values and the index error that the containers raise. The vector
 * owns one array of strings, of which the first entries_ are in use and the rest are spare.
 * Insertion replaces a full array with one 64 slots larger; removal closes the gaps in place and
 * never shrinks the array. Searches run from the front, comparing with the string's own operator.
 */
#include "foundation/yxcollections.h"

#include "foundation/yxerror.h"

void yx::raiseIllegalIndex(uint32_t index, uint32_t count) {
    raiseRangeError(yxIllegalIndex, index, count);
}

YxTValVector::YxTValVector(const YxTValVector& other) : capacity_(0), array_(nullptr), entries_(0) {
    *this = other;
}

YxTValVector& YxTValVector::operator=(const YxTValVector& other) {
    if (this == &other)
        return *this;
    // The new array is allocated before the old one is deleted, so a failed allocation leaves this
    // vector as it was.
    YxCString* fresh = other.capacity_ ? new YxCString[other.capacity_] : nullptr;
    for (uint32_t i = 0; i < other.entries_; ++i)
        fresh[i] = other.array_[i];
    delete[] array_;
    array_ = fresh;
    capacity_ = other.capacity_;
    entries_ = other.entries_;
    return *this;
}

uint32_t YxTValVector::index(const YxCString& string) const {
    for (uint32_t i = 0; i < entries_; ++i)
        if (array_[i] == string)
            return i;
    return yx::npos;
}

void YxTValVector::insert(const YxCString& string) {
    if (entries_ == capacity_) {
        YxCString keep(string);  // the argument may live in the array being replaced
        YxCString* fresh = new YxCString[entries_ + 64];
        for (uint32_t i = 0; i < capacity_; ++i)
            fresh[i] = array_[i];
        delete[] array_;
        array_ = fresh;
        capacity_ = entries_ + 64;
        array_[entries_++] = keep;
        return;
    }
    array_[entries_++] = string;
}

uint32_t YxTValVector::occurrencesOf(const YxCString& string) const {
    uint32_t count = 0;
    for (uint32_t i = 0; i < entries_; ++i)
        if (array_[i] == string)
            ++count;
    return count;
}

int YxTValVector::remove(const YxCString& string) {
    uint32_t found = index(string);
    if (found == yx::npos)
        return 0;
    // Only the first match goes; moving the later strings down one slot keeps their order.
    for (uint32_t i = found + 1; i < entries_; ++i)
        array_[i - 1] = array_[i];
    --entries_;
    return 1;
}

uint32_t YxTValVector::removeAll(const YxCString& string) {
    // The argument may refer to a string in this array, which the loop overwrites as it closes the
    // gaps.
    YxCString key(string);
    uint32_t kept = 0;
    for (uint32_t i = 0; i < entries_; ++i)
        if (!(array_[i] == key))
            array_[kept++] = array_[i];
    uint32_t removed = entries_ - kept;
    entries_ = kept;
    return removed;
}

const YxCString& YxTValVector::at(uint32_t i) const {
    if (i >= entries_)
        yx::raiseIllegalIndex(i, entries_);
    return array_[i];
}

YxCString& YxTValVector::at(uint32_t i) {
    if (i >= entries_)
        yx::raiseIllegalIndex(i, entries_);
    return array_[i];
}
