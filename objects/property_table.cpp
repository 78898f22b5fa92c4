#include "objects/property_table.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <new>

#include "foundation/yxcompare.h"

// The properties that a reader or a copy makes for one object, side by side in one allocation
// after this header, followed by room for as many entries: one allocation in place of one for
// each property and one for the entries.
struct alignas(PropertyValue) PropertyTable::Block {
    unsigned used;
    unsigned room;
    PropertyValue* item(unsigned index) { return reinterpret_cast<PropertyValue*>(this + 1) + index; }
    Entry* entries() { return reinterpret_cast<Entry*>(item(room)); }
    static size_t bytesFor(unsigned room) {
        static_assert(alignof(Entry) <= alignof(PropertyValue), "entries follow the properties");
        return sizeof(Block) + size_t(room) * (sizeof(PropertyValue) + sizeof(Entry));
    }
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

bool PropertyTable::entriesInBlock() const {
    return block_ && entries_ == block_->entries();
}

void PropertyTable::makeRoom(unsigned count) {
    if (count <= room_) {
        return;
    }
    const unsigned grown = room_ < 4 ? 4 : room_ * 2;
    const unsigned room = count > grown ? count : grown;
    Entry* moved = new Entry[room];
    std::copy(entries_, entries_ + count_, moved);
    if (!entriesInBlock()) {
        delete[] entries_;
    }
    entries_ = moved;
    room_ = room;
}

void PropertyTable::insert(PropertyValue* property) {
    const unsigned bucket = bucketOf(property->name());
    makeRoom(count_ + 1);
    Entry* const end = entries_ + count_;
    // Properties arrive from a file in table order: each then goes at the end.
    Entry* at = end;
    if (count_ > 0 && end[-1].bucket > bucket) {
        at = std::upper_bound(entries_, end, bucket, BucketOrder());
        std::copy_backward(at, end, end + 1);
    }
    *at = Entry{bucket, property};
    ++count_;
}

PropertyValue* PropertyTable::find(const char* name) const {
    const size_t length = std::strlen(name);
    const unsigned bucket = bucketOf(name, static_cast<unsigned>(length));
    const Entry* const end = entries_ + count_;
    const Entry* at = std::lower_bound(static_cast<const Entry*>(entries_), end, bucket,
                                       BucketOrder());
    const YxCString::CaseMode mode = currentCaseMode();
    for (; at != end && at->bucket == bucket; ++at) {
        // The name's text up to its first NUL equals the one looked up (the == of the name),
        // with the length known and the same bytes answered without folding.
        const YxCString& candidate = at->property->name();
        if (length <= candidate.length() && candidate.data()[length] == '\0' &&
            (std::memcmp(candidate.data(), name, length) == 0 ||
             yxPrefixEqual(candidate.data(), name, length, mode))) {
            return at->property;
        }
    }
    return nullptr;
}

void PropertyTable::reserve(unsigned count) {
    if (count == 0) {
        return;
    }
    if (block_ || count_ > 0) {
        makeRoom(count_ + count);
        return;
    }
    block_ = static_cast<Block*>(::operator new(Block::bytesFor(count)));
    block_->used = 0;
    block_->room = count;
    delete[] entries_;
    entries_ = block_->entries();
    for (unsigned i = 0; i < count; ++i) {
        new (entries_ + i) Entry;
    }
    room_ = count;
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
    for (unsigned i = 0; i < source.count_; ++i) {
        insertCopy(*source.entries_[i].property);
    }
}

void PropertyTable::clear() {
    for (unsigned i = 0; i < count_; ++i) {
        if (!inBlock(entries_[i].property)) {
            delete entries_[i].property;
        }
    }
    if (!entriesInBlock()) {
        delete[] entries_;
    }
    entries_ = nullptr;
    count_ = 0;
    room_ = 0;
    if (block_) {
        // Those of the block that a damaged record left out of the table go too.
        for (unsigned i = 0; i < block_->used; ++i) {
            block_->item(i)->~PropertyValue();
        }
        ::operator delete(block_);
        block_ = nullptr;
    }
}
