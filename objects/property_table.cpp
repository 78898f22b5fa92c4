#include "objects/property_table.h"

#include <algorithm>
#include <cstring>

#include "foundation/yxcompare.h"

PropertyTable::~PropertyTable() {
    clear();
}

unsigned PropertyTable::bucketOf(const char* name, unsigned length) {
    return yxFoldedTextHash(name, length) % kBuckets;
}

namespace {

struct BucketOrder {
    template <typename Entry>
    bool operator()(unsigned bucket, const Entry& entry) const {
        return bucket < entry.bucket;
    }
    template <typename Entry>
    bool operator()(const Entry& entry, unsigned bucket) const {
        return entry.bucket < bucket;
    }
};

}  // namespace

void PropertyTable::insert(PropertyValue* property) {
    const unsigned bucket = bucketOf(property->name());
    const auto after = std::upper_bound(entries_.begin(), entries_.end(), bucket, BucketOrder());
    entries_.insert(after, Entry{bucket, property});
    ++count_;
}

PropertyValue* PropertyTable::find(const char* name) const {
    const unsigned bucket = bucketOf(name, static_cast<unsigned>(std::strlen(name)));
    auto at = std::lower_bound(entries_.begin(), entries_.end(), bucket, BucketOrder());
    for (; at != entries_.end() && at->bucket == bucket; ++at) {
        if (at->property->name() == name) {
            return at->property;
        }
    }
    return nullptr;
}

void PropertyTable::clear() {
    // The last bucket first, each bucket first to last.
    size_t end = entries_.size();
    while (end > 0) {
        size_t start = end - 1;
        while (start > 0 && entries_[start - 1].bucket == entries_[end - 1].bucket) {
            --start;
        }
        for (size_t i = start; i < end; ++i) {
            delete entries_[i].property;
        }
        end = start;
    }
    entries_.clear();
    entries_.shrink_to_fit();
    count_ = 0;
}
