// A growable array of records reached by index; its owner keeps the count of records in use.
//
// Access to an index first grows the array (to the index or by the grow-by step, whichever is
// larger). When it cannot grow, access answers null: no caller ever writes into a shared default.
#pragma once

#include <cstddef>
#include <new>
#include <stdexcept>
#include <vector>

template <class Record>
class RecordArray {
public:
    explicit RecordArray(size_t growBy, Record defaultRecord = Record())
        : growBy_(growBy ? growBy : 1), default_(std::move(defaultRecord)) {}

    size_t capacity() const { return slots_.size(); }

    // Makes the index valid; false (and no change) when the storage cannot grow.
    bool ensure(size_t index) {
        if (index < slots_.size())
            return true;
        if (index >= slots_.max_size())
            return false;
        size_t wanted = index + 1;
        size_t stepped = slots_.size() + growBy_;
        try {
            slots_.resize(wanted > stepped ? wanted : stepped, default_);
        } catch (const std::bad_alloc&) {
            return false;
        } catch (const std::length_error&) {
            return false;
        }
        return true;
    }

    Record* at(size_t index) { return ensure(index) ? &slots_[index] : nullptr; }
    const Record* at(size_t index) const {
        return index < slots_.size() ? &slots_[index] : nullptr;
    }

private:
    size_t growBy_;
    Record default_;
    std::vector<Record> slots_;
};
