/*
 * Implements one node of an object tree: a property table and a list of containers that the node
 * owns. A node gets its contents from a type definition, a deep copy or a saved record, and later
 * changes go through setProperty and findContainer. Reading runs from restoreFrom to readRecord,
 * which passes each container's part of the record to that container with the same RecordInput.
 * The link upwards, owner_, is not owned, and clear leaves it as it is. A failed read ends in
 * clear, so no half-read contents remain.
 */
#include "objects/object_instance.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "foundation/yxstream.h"
#include "objects/object_definition.h"
#include "objects/object_record_writer.h"
#include "objects/property_names.h"
#include "objects/record_allocation_seam.h"
#include "objects/record_input.h"

namespace {

// What an absent property reads as; shared by every such read.
const YxCString& sharedEmptyString() {
    static const YxCString empty;
    return empty;
}

}  // namespace

ObjectInstance::ObjectInstance() = default;

ObjectInstance::ObjectInstance(const char* typeName) {
    const ObjectDefinition* definition = findObjectDefinition(typeName);
    if (!definition) {
        return;
    }
    for (const ContainerDefinition* containerDefinition : definition->containerDefinitions()) {
        // Goes through findContainer, so two definitions whose names compare equal give one
        // container.
        container(containerDefinition->name().data());
    }
    properties_.reserve(static_cast<unsigned>(definition->propertyDefinitions().size()));
    for (const PropertyDefinition* propertyDefinition : definition->propertyDefinitions()) {
        PropertyValue property(propertyDefinition->name());
        const std::vector<YxCString>& defaults = propertyDefinition->defaultValues();
        // With defaults "a" and "b", an ordinary property gets both values, while one of kind 100
        // (an event) gets neither. Without defaults, either kind gets one empty value.
        if (defaults.empty()) {
            property.appendValue(YxCString());
        } else if (propertyDefinition->kind() != PropertyDefinition::kEventKind) {
            for (const YxCString& value : defaults) {
                property.appendValue(value);
            }
        }
        properties_.insertCopy(property);
    }
}

ObjectInstance::ObjectInstance(const ObjectInstance& source) {
    properties_.copyFrom(source.properties_);
    containers_.reserve(source.containers_.size());
    for (const ObjectContainer* sourceContainer : source.containers_) {
        ObjectContainer* copy = new ObjectContainer(*sourceContainer);
        // Without this, parentObject on the copied children would not lead to this copy.
        copy->setOwner(this);
        containers_.push_back(copy);
    }
}

ObjectInstance::~ObjectInstance() {
    clear();
}

// Serves both the destructor and a failed read. Emptying the list after the deletes is what lets
// the destructor run clear again after a failed read.
void ObjectInstance::clear() {
    properties_.clear();
    for (ObjectContainer* each : containers_) {
        delete each;
    }
    containers_.clear();
}

PropertyValue* ObjectInstance::findProperty(const char* name) const {
    return properties_.find(name);
}

YxCString ObjectInstance::getProperty(const char* name, unsigned index, int) {
    PropertyValue* property = properties_.find(name);
    if (!property) {
        return sharedEmptyString();
    }
    // valueAt can lengthen the property, so this method is not const.
    return property->valueAt(index);
}

int ObjectInstance::getIntProperty(const char* name, unsigned index) {
    // atoi yields 0 for text without a leading number, so an absent property and a stored "0" read
    // alike; "12px" reads as 12.
    return std::atoi(getProperty(name, index, 0).data());
}

long ObjectInstance::getLongProperty(const char* name, unsigned index) {
    return std::atol(getProperty(name, index, 0).data());
}

void ObjectInstance::setProperty(const char* name, const YxCString& text, unsigned index, int) {
    PropertyValue* property = properties_.find(name);
    if (!property) {
        property = new PropertyValue(sharedPropertyName(name), nullptr);
        properties_.insert(property);
    }
    property->setValueAt(text, index);
}

void ObjectInstance::setIntProperty(const char* name, int value, unsigned index) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    setProperty(name, YxCString(text), index, 0);
}

void ObjectInstance::setLongProperty(const char* name, long value, unsigned index) {
    // The longest 64-bit value, "-9223372036854775808", takes 20 characters and the terminator.
    char text[24];
    std::snprintf(text, sizeof text, "%ld", value);
    setProperty(name, YxCString(text), index, 0);
}

ObjectContainer* ObjectInstance::findContainer(const char* name, int create) {
    for (ObjectContainer* each : containers_) {
        if (each->name() == name) {
            return each;
        }
    }
    if (!create) {
        return nullptr;
    }
    ObjectContainer* created = new ObjectContainer(this, YxCString(name));
    // The list holds pointers, so containers handed out earlier stay valid when it grows.
    containers_.push_back(created);
    return created;
}

int ObjectInstance::hasName(const char* text) {
    // An object without a "Name" property reads as an empty name and so matches an empty text.
    return getProperty("Name") == text ? 1 : 0;
}

ObjectInstance* ObjectInstance::parentObject() const {
    return owner_ ? owner_->owner() : nullptr;
}

void ObjectInstance::saveOn(YxWriter& writer) const {
    object_records::putObject(writer, *this);
}

int ObjectInstance::restoreFrom(YxReader& reader, ObjectContainer* owner) {
    RecordInput input(reader);
    return restoreFrom(input, owner) ? 1 : 0;
}

bool ObjectInstance::restoreFrom(RecordInput& input, ObjectContainer* owner) {
    owner_ = owner;
    const bool whole = input.enterObject() && readRecord(input);
    // Runs after a refused or damaged record too, which keeps the enter and leave calls paired.
    input.leaveObject();
    if (!whole) {
        clear();
    }
    return whole;
}

bool ObjectInstance::readRecord(RecordInput& input) {
    unsigned count = 0;
    if (!input.readCount(count)) {
        return false;
    }
    // A property record takes at least its name's length and quotes and its value count.
    properties_.reserve(input.roomFor(count, 4));
    for (unsigned i = 0; i < count; ++i) {
        noteRecordAllocation();
        if (!properties_.readProperty(input)) {
            return false;
        }
    }
    if (!input.readCount(count)) {
        return false;
    }
    containers_.reserve(input.roomFor(count, 4));
    for (unsigned i = 0; i < count; ++i) {
        noteRecordAllocation();
        // The unique_ptr frees the container if push_back throws for lack of memory. Once listed,
        // the container belongs to this object and is released before its own read, so a failure
        // there leaves it for clear to delete exactly once.
        std::unique_ptr<ObjectContainer> created(new ObjectContainer(this, YxCString()));
        containers_.push_back(created.get());
        ObjectContainer* each = created.release();
        if (!each->restoreFrom(input)) {
            return false;
        }
    }
    return true;
}
