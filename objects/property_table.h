// The property table of an object: 64 buckets chosen by the case-folding hash of the name, each
// bucket in insertion order. Iteration (and so the order in which an object file lists the
// properties) runs bucket 0 to 63, each bucket first to last. Names that differ only in case
// always share a bucket, so a lookup under either comparison mode looks in one bucket only.
#pragma once

#include <vector>

#include "objects/property_value.h"

class PropertyTable {
    struct Entry;

public:
    static constexpr unsigned kBuckets = 64;

    PropertyTable() = default;
    ~PropertyTable();
    PropertyTable(const PropertyTable&) = delete;
    PropertyTable& operator=(const PropertyTable&) = delete;

    static unsigned bucketOf(const char* name, unsigned length);
    static unsigned bucketOf(const YxCString& name) { return bucketOf(name.data(), name.length()); }

    // Appends the property to the end of its bucket (no test for an equal name); takes ownership.
    void insert(PropertyValue* property);
    // The first property of the name's bucket whose name equals it under the comparison mode.
    PropertyValue* find(const char* name) const;
    unsigned count() const { return count_; }
    // Deletes every property, the last bucket first.
    void clear();

    class const_iterator {
    public:
        PropertyValue* operator*() const { return (*entries_)[at_].property; }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator!=(const const_iterator& other) const { return at_ != other.at_; }

    private:
        friend class PropertyTable;
        const_iterator(const std::vector<PropertyTable::Entry>* entries, size_t at)
            : entries_(entries), at_(at) {}
        const std::vector<PropertyTable::Entry>* entries_;
        size_t at_;
    };
    const_iterator begin() const { return const_iterator(&entries_, 0); }
    const_iterator end() const { return const_iterator(&entries_, entries_.size()); }

private:
    // The buckets laid end to end in bucket order, each in insertion order: an object holds only
    // the properties it has, not 64 empty buckets.
    struct Entry {
        unsigned bucket;
        PropertyValue* property;
    };
    std::vector<Entry> entries_;
    unsigned count_ = 0;
};
