// The property table of an object: 64 buckets chosen by the case-folding hash of the name, each
// bucket in insertion order. Iteration (and so the order in which an object file lists the
// properties) runs bucket 0 to 63, each bucket first to last. Names that differ only in case
// always share a bucket, so a lookup under either comparison mode looks in one bucket only.
#pragma once

#include <array>
#include <vector>

#include "objects/property_value.h"

class PropertyTable {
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
        PropertyValue* operator*() const { return (*table_)[bucket_][slot_]; }
        const_iterator& operator++();
        bool operator!=(const const_iterator& other) const {
            return bucket_ != other.bucket_ || slot_ != other.slot_;
        }

    private:
        friend class PropertyTable;
        using Buckets = std::array<std::vector<PropertyValue*>, kBuckets>;
        const_iterator(const Buckets* table, unsigned bucket) : table_(table), bucket_(bucket) {
            settle();
        }
        void settle();
        const Buckets* table_;
        unsigned bucket_;
        size_t slot_ = 0;
    };
    const_iterator begin() const { return const_iterator(&buckets_, 0); }
    const_iterator end() const { return const_iterator(&buckets_, kBuckets); }

private:
    std::array<std::vector<PropertyValue*>, kBuckets> buckets_;
    unsigned count_ = 0;
};
