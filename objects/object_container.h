// One named, ordered list of child objects ("Windows", "Controls", "MenuItems" ...). The
// container owns its objects and is the owner of each of them.
#pragma once

#include <vector>

#include "foundation/yxstring.h"

class ObjectInstance;
class YxWriter;
class RecordInput;

class ObjectContainer {
public:
    ObjectContainer(ObjectInstance* owner, const YxCString& name);
    // Same name and owner; every object deep-copied, in order, with this container as owner.
    ObjectContainer(const ObjectContainer& source);
    ObjectContainer& operator=(const ObjectContainer&) = delete;
    // Deletes every object of the list with its subtree.
    ~ObjectContainer();

    ObjectInstance* owner() const { return owner_; }
    void setOwner(ObjectInstance* owner) { owner_ = owner; }
    const YxCString& name() const { return name_; }

    unsigned count() const { return static_cast<unsigned>(objects_.size()); }
    ObjectInstance* at(unsigned index) const { return objects_[index]; }
    std::vector<ObjectInstance*>::const_iterator begin() const { return objects_.begin(); }
    std::vector<ObjectInstance*>::const_iterator end() const { return objects_.end(); }

    // The first object whose "Name" equals the text under the comparison mode, or null.
    ObjectInstance* findByName(const char* text) const;
    // Appends the object and makes this container its owner; the container takes ownership.
    // The object is not taken out of any other list.
    void add(ObjectInstance* object);
    // A new object of the type (with the properties and containers of its definition) whose
    // "Name" is the name, appended to the list; the container owns it.
    ObjectInstance* addNew(const char* typeName, const char* name);
    // Unlinks the object itself (not an equal one) and deletes it with its subtree; an object
    // that is not in the list is left alone.
    void removeAndDestroy(ObjectInstance* object);
    // Puts the listed objects of this list first, in the order given; the others follow in
    // their order. Objects that are not in this list are ignored.
    void reorder(const std::vector<ObjectInstance*>& order);

    // The container record: name, object count, every object record.
    void saveOn(YxWriter& writer) const;
    // Reads one container record; answers false when the input is damaged.
    bool restoreFrom(RecordInput& input);

private:
    ObjectInstance* owner_;
    YxCString name_;
    std::vector<ObjectInstance*> objects_;
};
