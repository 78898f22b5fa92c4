/*
 * Keeps an ordered list of child objects that it owns, and copies, searches, rearranges, saves and
 * restores it. Children join through add, which also makes this container their owner, and the
 * destructor deletes whatever is still listed. Restoring hands each new child this container and
 * lets it read its own record from the same input.
 */
#include "objects/object_container.h"

#include <algorithm>
#include <memory>

#include "foundation/yxstream.h"
#include "objects/object_instance.h"
#include "objects/object_record_writer.h"
#include "objects/record_allocation_seam.h"
#include "objects/record_input.h"

ObjectContainer::ObjectContainer(ObjectInstance* owner, const YxCString& name)
    : owner_(owner), name_(name) {}

ObjectContainer::ObjectContainer(const ObjectContainer& source)
    : owner_(source.owner_), name_(source.name_) {
    // The copy still points to the source's owner, so code that clones a whole object has to call
    // setOwner afterwards.
    objects_.reserve(source.objects_.size());
    for (const ObjectInstance* object : source.objects_) {
        add(new ObjectInstance(*object));
    }
}

ObjectContainer::~ObjectContainer() {
    for (ObjectInstance* object : objects_) {
        delete object;
    }
}

ObjectInstance* ObjectContainer::findByName(const char* text) const {
    for (ObjectInstance* object : objects_) {
        if (object->hasName(text)) {
            return object;
        }
    }
    return nullptr;
}

void ObjectContainer::add(ObjectInstance* object) {
    objects_.push_back(object);
    object->setOwner(this);
}

ObjectInstance* ObjectContainer::addNew(const char* typeName, const char* name) {
    ObjectInstance* object = new ObjectInstance(typeName);
    object->setProperty("Name", YxCString(name));
    add(object);
    return object;
}

void ObjectContainer::removeAndDestroy(ObjectInstance* object) {
    for (auto entry = objects_.begin(); entry != objects_.end(); ++entry) {
        if ((*entry)->isEqual(object)) {
            objects_.erase(entry);
            delete object;
            return;
        }
    }
}

void ObjectContainer::saveOn(YxWriter& writer) const {
    object_records::putContainer(writer, *this);
}

// Children are appended without clearing the list, so this expects an empty container. After
// false, the children read so far stay listed, the damaged one included, and go with the
// container.
bool ObjectContainer::restoreFrom(RecordInput& input) {
    unsigned count = 0;
    if (!input.readString(name_) || !input.readCount(count)) {
        return false;
    }
    // An object record takes at least its two counts.
    objects_.reserve(input.roomFor(count, 2));
    for (unsigned i = 0; i < count; ++i) {
        noteRecordAllocation();
        std::unique_ptr<ObjectInstance> created(new ObjectInstance());
        // Linked first, so that a damaged child is deleted with the rest of the tree.
        add(created.get());
        ObjectInstance* object = created.release();
        if (!object->restoreFrom(input, this)) {
            return false;
        }
    }
    return true;
}

// With A B C D listed, the order C, X, A, C gives C A B D: the unknown X and the second C are
// skipped. Keeping each object once matters because the destructor deletes every entry.
void ObjectContainer::reorder(const std::vector<ObjectInstance*>& order) {
    std::vector<ObjectInstance*> arranged;
    arranged.reserve(objects_.size());
    for (ObjectInstance* object : order) {
        const bool listed = std::find(objects_.begin(), objects_.end(), object) != objects_.end();
        if (listed && std::find(arranged.begin(), arranged.end(), object) == arranged.end()) {
            arranged.push_back(object);
        }
    }
    for (ObjectInstance* object : objects_) {
        if (std::find(arranged.begin(), arranged.end(), object) == arranged.end()) {
            arranged.push_back(object);
        }
    }
    objects_.swap(arranged);
}
