// The property table of an object: 64 buckets chosen by the case-folding hash of the name, each
// bucket in insertion order. Iteration (and so the order in which an object file lists the
// properties) runs bucket 0 to 63, each bucket first to last. Names that differ only in case
// always share a bucket, so a lookup under either comparison mode looks in one bucket only.
#pragma once

#include <memory>

#include "objects/property_value.h"

class PropertyTable {
    struct Entry;
    struct Block;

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
    // Deletes every property.
    void clear();

    // Makes room for count more properties. In a table without properties, the next count that
    // readProperty, insertCopy or copyFrom make are laid side by side in one block, with their
    // entries; any beyond those are made one by one.
    void reserve(unsigned count);
    // Reads one property record and inserts it; false when the input is damaged, and the property
    // is then not in the table.
    bool readProperty(RecordInput& input);
    // Inserts a copy of the model (values shared) like insert, and answers it.
    PropertyValue* insertCopy(const PropertyValue& model);
    // Fills this empty table with copies of the source's properties (values shared), in order.
    void copyFrom(const PropertyTable& source);

    class const_iterator {
    public:
        PropertyValue* operator*() const { return at_->property; }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator!=(const const_iterator& other) const { return at_ != other.at_; }

    private:
        friend class PropertyTable;
        explicit const_iterator(const PropertyTable::Entry* at) : at_(at) {}
        const PropertyTable::Entry* at_;
    };
    const_iterator begin() const { return const_iterator(entries_); }
    // Asks the processor to start loading the entries (a hint for a walk over many tables).
    void prefetchEntries() const {
        for (unsigned i = 0; i < count_; i += 4)
            __builtin_prefetch(entries_ + i);
    }
    const_iterator end() const { return const_iterator(entries_ + count_); }

private:
    // A copy of the model: in the block while it has room (the table owns it then, in the table
    // or not), else on its own and held by own.
    PropertyValue* copyOf(const PropertyValue& model, std::unique_ptr<PropertyValue>& own);
    bool inBlock(const PropertyValue* property) const;
    // Room for at least count entries; entries outgrow the block into arrays of their own.
    void makeRoom(unsigned count);
    bool entriesInBlock() const;

    // The buckets laid end to end in bucket order, each in insertion order: an object holds only
    // the properties it has, not 64 empty buckets. With a block, the entries start out in it.
    struct Entry {
        unsigned bucket;
        PropertyValue* property;
    };
    Entry* entries_ = nullptr;
    unsigned count_ = 0;
    unsigned room_ = 0;
    Block* block_ = nullptr;
};
