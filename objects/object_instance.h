// One object of a tree: named multi-value properties and named containers of child objects.
// The type of an object is the text of its "isA" property (see objects/object_definition.h).
// Every name lookup follows the program-wide comparison mode; reading a property never creates
// it, setting one does.
#pragma once

#include <vector>

#include "foundation/yxstring.h"
#include "objects/object_container.h"
#include "objects/property_table.h"

class YxReader;
class YxWriter;
class RecordInput;

// The create argument of ObjectInstance::findContainer.
enum ContainerLookup : int { kExistingContainer = 0, kCreateContainer = 1 };
// The show argument of ObjectInstance::findByPath.
enum PathMessages : int { kQuietPath = 0, kShowPathMessage = 1 };

class ObjectInstance {
public:
    // No properties, no containers, no owner.
    ObjectInstance();
    // The properties and containers that the type's definition gives; empty when the type has
    // no definition.
    explicit ObjectInstance(const char* typeName);
    // Deep copy of the properties (values shared copy-on-write) and the containers. The copy is
    // a root: it has no owner until a container adds it, so a copy kept apart from its tree never
    // refers to the source's owner.
    ObjectInstance(const ObjectInstance& source);
    ObjectInstance& operator=(const ObjectInstance&) = delete;
    // Deletes every property and every container with its objects. It does not take the object
    // out of its owner's list (ObjectContainer::removeAndDestroy does both).
    ~ObjectInstance();

    ObjectContainer* owner() const { return owner_; }
    void setOwner(ObjectContainer* owner) { owner_ = owner; }

    // Properties.
    PropertyValue* findProperty(const char* name) const;
    // A copy of value index; an absent property reads as an empty string and is not created, a
    // present one is lengthened with empty values up to index. The hook flag changes nothing.
    YxCString getProperty(const char* name, unsigned index = 0, int hook = 0);
    int getIntProperty(const char* name, unsigned index = 0);
    long getLongProperty(const char* name, unsigned index = 0);
    // Creates the property when absent, grows it to index + 1 values and sets value index.
    void setProperty(const char* name, const YxCString& text, unsigned index = 0, int hook = 0);
    void setIntProperty(const char* name, int value, unsigned index = 0);
    void setLongProperty(const char* name, long value, unsigned index = 0);
    // Inserts a property without testing for one of the same name; takes ownership.
    void insertProperty(PropertyValue* property) { properties_.insert(property); }
    // Every property in table order.
    const PropertyTable& properties() const { return properties_; }

    // Containers.
    // The first container of that name; with create set an absent one is appended empty.
    ObjectContainer* findContainer(const char* name, int create);
    // findContainer(name, kCreateContainer).
    ObjectContainer* container(const char* name) { return findContainer(name, kCreateContainer); }
    unsigned containerCount() const { return static_cast<unsigned>(containers_.size()); }
    ObjectContainer* containerAt(unsigned index) const { return containers_[index]; }
    const std::vector<ObjectContainer*>& containers() const { return containers_; }

    // 1 when the "Name" value equals the text under the comparison mode.
    int hasName(const char* text);
    // The owner of this object's owner container; null for a root.
    ObjectInstance* parentObject() const;
    int isEqual(const ObjectInstance* other) const { return other == this; }
    int compareTo(const ObjectInstance* other) const { return other < this ? 1 : 0; }

    // Paths and links (objects/object_paths.cpp).
    // Windows["Main"].Controls["OK"] below the root; a root's path is its quoted name.
    YxCString path();
    // The object that a path or link id names, searched from this object; null when none, with
    // message 112 when show is set. The search changes nothing in the tree.
    ObjectInstance* findByPath(const char* reference, int show);
    // The path that "ObjLinks" stores for the id, or an empty string.
    YxCString linkPath(const char* id) const;
    // The id of the link to the path, made when there is none.
    YxCString addLink(const char* path);
    // Rewrites every link whose path begins with oldPrefix exactly.
    void renameLinks(const char* oldPrefix, const char* newPrefix);

    // The object record, recursively: property count, properties in table order, container
    // count, containers in order.
    void saveOn(YxWriter& writer) const;
    // Reads an object record into this empty object, with the given owner. Answers 1 when the
    // record was read whole; 0 when the input is damaged, and the object is then empty again.
    int restoreFrom(YxReader& reader, ObjectContainer* owner);
    bool restoreFrom(RecordInput& input, ObjectContainer* owner);

private:
    void clear();
    bool readRecord(RecordInput& input);

    ObjectContainer* owner_ = nullptr;
    PropertyTable properties_;
    std::vector<ObjectContainer*> containers_;
};

// A name of the prefix and a number that no object of the container uses with that prefix.
YxCString uniqueObjectName(const ObjectContainer& objects, const char* prefix);
