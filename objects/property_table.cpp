#include "objects/property_table.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <new>

#include "foundation/yxcompare.h"

// The properties that a reader or a copy makes for one object, side by side in one allocation
// after this header: one allocation in place of one for each property.
struct alignas(PropertyValue) PropertyTable::Block {
    unsigned used;
    unsigned room;
    PropertyValue* item(unsigned index) { return reinterpret_cast<PropertyValue*>(this + 1) + index; }
};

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
    // Properties arrive from a file in table order: each then goes at the end.
    if (entries_.empty() || entries_.back().bucket <= bucket) {
        entries_.push_back(Entry{bucket, property});
        return;
    }
    const auto after = std::upper_bound(entries_.begin(), entries_.end(), bucket, BucketOrder());
    entries_.insert(after, Entry{bucket, property});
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

void PropertyTable::reserve(unsigned count) {
    if (count == 0) {
        return;
    }
    entries_.reserve(entries_.size() + count);
    if (block_ || !entries_.empty()) {
        return;
    }
    void* bytes = ::operator new(sizeof(Block) + size_t(count) * sizeof(PropertyValue));
    block_ = static_cast<Block*>(bytes);
    block_->used = 0;
    block_->room = count;
}

PropertyValue* PropertyTable::copyOf(const PropertyValue& model,
                                     std::unique_ptr<PropertyValue>& own) {
    if (block_ && block_->used < block_->room) {
        PropertyValue* made = new (block_->item(block_->used)) PropertyValue(model);
        ++block_->used;
        return made;
    }
    own.reset(new PropertyValue(model));
    return own.get();
}

bool PropertyTable::inBlock(const PropertyValue* property) const {
    if (!block_) {
        return false;
    }
    const std::less<const PropertyValue*> before;
    return !before(property, block_->item(0)) && before(property, block_->item(block_->room));
}

bool PropertyTable::readProperty(RecordInput& input) {
    // Read before it is inserted: the bucket depends on the name.
    std::unique_ptr<PropertyValue> own;
    PropertyValue* property = copyOf(PropertyValue(YxCString()), own);
    if (!property->restoreFrom(input)) {
        return false;
    }
    insert(property);
    own.release();
    return true;
}

PropertyValue* PropertyTable::insertCopy(const PropertyValue& model) {
    std::unique_ptr<PropertyValue> own;
    PropertyValue* copy = copyOf(model, own);
    insert(copy);
    own.release();
    return copy;
}

void PropertyTable::copyFrom(const PropertyTable& source) {
    reserve(source.count());
    for (const Entry& entry : source.entries_) {
        insertCopy(*entry.property);
    }
}

void PropertyTable::clear() {
    for (const Entry& entry : entries_) {
        if (!inBlock(entry.property)) {
            delete entry.property;
        }
    }
    entries_.clear();
    entries_.shrink_to_fit();
    if (block_) {
        // Those of the block that a damaged record left out of the table go too.
        for (unsigned i = 0; i < block_->used; ++i) {
            block_->item(i)->~PropertyValue();
        }
        ::operator delete(block_);
        block_ = nullptr;
    }
}
