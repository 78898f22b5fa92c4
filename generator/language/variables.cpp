/*
 * Keeps the driver variables of a run in a hashed table, decides how long loaded objects live, and
 * remembers look-ups until something they depend on changes. Records enter by insert and leave by
 * take or retire. Each such change gives the bucket a new stamp, which find and RememberedVariable
 * compare before they use a remembered pointer. An object variable that gives up its own tree
 * hands it to the table if a guard exists or a record still points into it. String arrays build
 * their index of comparison keys only when asked, and drop it when it no longer fits.
 */
#include "generator/language/variables.h"

#include "foundation/yxcompare.h"
#include "generator/language/name_compare.h"
#include "generator/language/variables_object_access.h"
#include "objects/object_instance.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

// Records that were replaced count too: a running statement may still read them.
bool anyVariableRefersInto(const ObjectInstance* root) {
    bool found = false;
    variableTable().forEachIncludingRetired([&](const DriverVariable& record) {
        // The table's walk cannot be stopped early, so the remaining records are passed over once
        // one reference is found.
        if (found)
            return;
        if (record.kind == objectVariableKind) {
            found = liesInside(static_cast<const ObjectVariable&>(record).object(), root);
        } else if (record.kind == objectArrayKind) {
            // liesInside follows the parents of each element, so the pointers in the array must
            // still name living objects here. Keeping a tree while a record points into it is what
            // ensures this.
            for (const ObjectInstance* element :
                 static_cast<const ObjectArrayVariable&>(record).objects)
                if (liesInside(element, root)) {
                    found = true;
                    break;
                }
        }
    });
    return found;
}

}  // namespace

// Object variables point here instead of holding null, so callers can use object() without a null
// check.
ObjectInstance& emptyObject() {
    static ObjectInstance empty;
    return empty;
}

// ---- records ----

ObjectVariable::ObjectVariable(const std::string& name)
    : DriverVariable(name, objectVariableKind), object_(&emptyObject()) {}

ObjectVariable::~ObjectVariable() = default;

void ObjectVariable::giveUp() {
    // Called after object_ already names the new object, so a new object inside the old tree
    // counts as a reference into it.
    if (!owned_)
        return;
    // Unless the table takes the tree, it is destroyed when this local goes out of scope. The
    // guard is tested first because a running walk may hold copied pointers that no record shows.
    std::unique_ptr<ObjectInstance> old = std::move(owned_);
    VariableTable& table = variableTable();
    if (table.guardDepth > 0 || anyVariableRefersInto(old.get()))
        table.keep(std::move(old));
}

void ObjectVariable::refer(ObjectInstance* other) {
    // The new target is set before the old tree is judged. Referring to a child of the owned tree
    // therefore keeps that tree alive instead of leaving a dangling pointer.
    object_ = other ? other : &emptyObject();
    giveUp();
}

void ObjectVariable::own(std::unique_ptr<ObjectInstance> loaded) {
    ObjectInstance* fresh = loaded.get();
    object_ = fresh ? fresh : &emptyObject();
    giveUp();
    // Taken over only after giveUp has emptied owned_; assigning earlier would destroy the old
    // tree at once, without asking whether it is still in use.
    owned_ = std::move(loaded);
}

ObjectLifetimeGuard::ObjectLifetimeGuard() {
    // A depth rather than a flag, so that nested walks work: the inner guard's end leaves the
    // outer one in force. The same table must be active when the guard is made and when it ends.
    ++variableTable().guardDepth;
}
ObjectLifetimeGuard::~ObjectLifetimeGuard() {
    --variableTable().guardDepth;
}

// ---- table ----

// A case-folded hash, so that spellings equal under either comparison mode share a bucket.
unsigned VariableTable::bucketOf(const std::string& name) {
    return unsigned(yxFoldedQuickHash(name) >> 32) % bucketCount;
}

namespace {

// Stamps are drawn from one counter for all tables.
uint64_t freshStamp() {
    // A single counter means that a table built at the address of an earlier one still gets
    // different stamps, so a RememberedVariable cannot take the new table for the old. Numbering
    // starts at 1, which leaves 0 for "nothing remembered".
    static uint64_t last = 0;
    return ++last;
}

}  // namespace

DriverVariable* VariableTable::find(const std::string& name) const {
    const bool exact = currentCaseMode() == YxCString::exactCase;
    // The slot comes from the address of the name's text, not from its letters, so no hash is
    // needed on a hit. For address 0x1230 and size 5, 0x123 ^ 5 is 0x126, and the mask 0xFF gives
    // slot 0x26. The mask works because foundCount is a power of two.
    Found& found = found_[(reinterpret_cast<uintptr_t>(name.data()) >> 4 ^ name.size()) &
                          (foundCount - 1)];
    // The stamp must be compared before the record is read, since a record that left its bucket
    // may be destroyed. The names are compared as well because the same address may hold another
    // text by now.
    if (found.name == name.data() && found.exact == exact &&
        found.stamp == bucketStamps_[found.bucket] && namesEqual(found.record->name, name))
        return found.record;
    const unsigned bucket = bucketOf(name);
    for (const auto& record : buckets_[bucket])
        if (namesEqual(record->name, name)) {
            // Only hits are stored here; a name without a record is searched for again each time.
            found = Found{name.data(), bucketStamps_[bucket], bucket, exact, record.get()};
            return record.get();
        }
    return nullptr;
}

void VariableTable::changed(unsigned bucket) {
    stamp_ = freshStamp();
    bucketStamps_[bucket] = stamp_;
}

void VariableTable::insert(std::unique_ptr<DriverVariable> record) {
    const unsigned bucket = bucketOf(record->name);
    buckets_[bucket].push_back(std::move(record));
    ++count_;
    changed(bucket);
}

std::unique_ptr<DriverVariable> VariableTable::take(const std::string& name) {
    const unsigned index = bucketOf(name);
    auto& bucket = buckets_[index];
    for (auto it = bucket.begin(); it != bucket.end(); ++it) {
        if (namesEqual((*it)->name, name)) {
            // Moved out before the erase, which would otherwise destroy the record.
            std::unique_ptr<DriverVariable> record = std::move(*it);
            bucket.erase(it);
            --count_;
            changed(index);
            return record;
        }
    }
    return nullptr;
}

void VariableTable::retire(DriverVariable* record) {
    const unsigned index = bucketOf(record->name);
    auto& bucket = buckets_[index];
    for (auto it = bucket.begin(); it != bucket.end(); ++it) {
        // Matches by address and not by name, so that exactly this record goes even if another in
        // the bucket has an equal name.
        if (it->get() == record) {
            retired_.push_back(std::move(*it));
            bucket.erase(it);
            --count_;
            changed(index);
            return;
        }
    }
}

VariableTable::VariableTable() : stamp_(freshStamp()) {
    for (uint64_t& stamp : bucketStamps_)
        stamp = stamp_;
}

VariableTable::~VariableTable() {
    clear();
}

void VariableTable::keep(std::unique_ptr<ObjectInstance> object) {
    kept_.push_back(std::move(object));
}

void VariableTable::clear() {
    // Records first: an owned object is destroyed with its variable, and no record may outlive
    // the kept objects it could refer into.
    for (auto& bucket : buckets_)
        bucket.clear();
    retired_.clear();
    count_ = 0;
    kept_.clear();
    // New stamps make the remembered pointers to the destroyed records useless, both in found_ and
    // in each RememberedVariable, without visiting them.
    stamp_ = freshStamp();
    for (uint64_t& stamp : bucketStamps_)
        stamp = stamp_;
}

DriverVariable* RememberedVariable::find(const std::string& name) const {
    const VariableTable& table = variableTable();
    const int exact = currentCaseMode() == YxCString::exactCase ? 1 : 0;
    // bucketCount lies one past the last bucket and marks "not yet computed". The bucket is then
    // kept for good, which is why one instance must always be asked for the same name.
    if (bucket_ == VariableTable::bucketCount)
        bucket_ = VariableTable::bucketOf(name);
    if (&table != table_ || table.bucketStamp(bucket_) != stamp_ || exact != exact_) {
        // A null result is remembered too. It stays right because inserting a record of that name
        // changes the bucket's stamp.
        variable_ = table.find(name);
        table_ = &table;
        stamp_ = table.bucketStamp(bucket_);
        exact_ = exact;
    }
    return variable_;
}

ObjectVariable* findObjectVariable(const std::string& name) {
    DriverVariable* variable = variableTable().find(name);
    return variable && variable->kind == objectVariableKind ? static_cast<ObjectVariable*>(variable)
                                                            : nullptr;
}

void StringArrayVariable::append(std::string value) {
    // The count is kept up to date only if it was built under the present mode; otherwise the
    // index is dropped and the next question builds it. The key must be made before the value is
    // moved away.
    if (indexed_ && indexedExact_ == (currentCaseMode() == YxCString::exactCase))
        ++keyCounts_[keyUnderMode(value)];
    else
        indexed_ = false;
    strings_.push_back(std::move(value));
}

void StringArrayVariable::assign(std::vector<std::string> strings) {
    strings_ = std::move(strings);
    keyCounts_.clear();
    indexed_ = false;
}

void StringArrayVariable::removeFirstEqual(const std::string& value) {
    auto found = std::find_if(strings_.begin(), strings_.end(), [&](const std::string& element) {
        return namesEqual(element, value);
    });
    if (found == strings_.end())
        return;
    strings_.erase(found);
    // Equal strings further on stay in the array, and the index is rebuilt when next needed.
    keyCounts_.clear();
    indexed_ = false;
}

void StringArrayVariable::clear() {
    strings_.clear();
    keyCounts_.clear();
    indexed_ = false;
}

void StringArrayVariable::buildIndex() const {
    // The keys depend on the comparison mode: a change of mode builds them anew.
    const bool exact = currentCaseMode() == YxCString::exactCase;
    if (!indexed_ || indexedExact_ != exact) {
        keyCounts_.clear();
        for (const std::string& element : strings_)
            ++keyCounts_[keyUnderMode(element)];
        indexed_ = true;
        indexedExact_ = exact;
    }
}

const std::string& StringArrayVariable::lookupKey(std::string_view value) const {
    // The key that keyUnderMode makes, written into a buffer kept between questions.
    lookupKey_.assign(value.data(), value.size());
    // Follows the mode of the index rather than the current one, so buildIndex must run first. The
    // returned reference is overwritten by the next call.
    if (!indexedExact_)
        for (char& c : lookupKey_)
            c = yxFoldedChar(c);
    return lookupKey_;
}

bool StringArrayVariable::holds(std::string_view value) const {
    buildIndex();
    return keyCounts_.count(lookupKey(value)) != 0;
}

void StringArrayVariable::appendUnlessHeld(std::string value) {
    buildIndex();
    const std::string& key = lookupKey(value);
    if (keyCounts_.count(key) != 0)
        return;
    // The key is copied out of the shared buffer into the map. Its count starts at 1 because the
    // test above found none.
    keyCounts_.emplace(key, 1u);
    strings_.push_back(std::move(value));
}

StringArrayVariable* findStringArray(const std::string& name) {
    DriverVariable* variable = variableTable().find(name);
    return variable && variable->kind == stringArrayKind
               ? static_cast<StringArrayVariable*>(variable)
               : nullptr;
}

void clearVariableTable() {
    variableTable().clear();
}

// ---- INPUT positions ----

InputPositionStack::InputPositionStack() : capacity_(64) {
    positions_.reserve(capacity_);
}

void InputPositionStack::push(uint32_t position) {
    // The 65th push raises the capacity from 64 to 128.
    if (positions_.size() == capacity_) {
        capacity_ += 64;
        positions_.reserve(capacity_);
    }
    positions_.push_back(position);
}

uint32_t InputPositionStack::pop() {
    // An empty stack answers 0, which looks the same as a pushed position 0; count() tells them
    // apart.
    if (positions_.empty())
        return 0;
    const uint32_t position = positions_.back();
    positions_.pop_back();
    return position;
}
