#include "objects/property_table.h"

#include <cstring>

#include "foundation/yxcompare.h"

PropertyTable::~PropertyTable() {
    clear();
}

unsigned PropertyTable::bucketOf(const char* name, unsigned length) {
    return yxFoldedTextHash(name, length) % kBuckets;
}

void PropertyTable::insert(PropertyValue* property) {
    buckets_[bucketOf(property->name())].push_back(property);
    ++count_;
}

PropertyValue* PropertyTable::find(const char* name) const {
    for (PropertyValue* property :
         buckets_[bucketOf(name, static_cast<unsigned>(std::strlen(name)))]) {
        if (property->name() == name) {
            return property;
        }
    }
    return nullptr;
}

void PropertyTable::clear() {
    for (unsigned bucket = kBuckets; bucket-- > 0;) {
        for (PropertyValue* property : buckets_[bucket]) {
            delete property;
        }
        buckets_[bucket].clear();
    }
    count_ = 0;
}

PropertyTable::const_iterator& PropertyTable::const_iterator::operator++() {
    ++slot_;
    settle();
    return *this;
}

void PropertyTable::const_iterator::settle() {
    while (bucket_ < kBuckets && slot_ >= (*table_)[bucket_].size()) {
        ++bucket_;
        slot_ = 0;
    }
}
