/*
 * Reads the object model on behalf of variables, terms and functions, and copies the results into
 * standard strings and vectors. Missing properties, containers and types are reported by false,
 * null or empty text, and the look-ups create nothing. Questions about defaults and events first
 * find the object's type through its "isA" value, and then that type's definitions.
 */
#include "generator/language/variables_object_access.h"

#include "foundation/file_io.h"
#include "foundation/yxconvert.h"
#include "objects/object_definition.h"
#include "objects/object_file.h"
#include "objects/object_instance.h"

namespace {

// The type of the object: its "isA" value (names compare in the comparison mode).
const ObjectDefinition* typeOf(const ObjectInstance& object) {
    const PropertyValue* isA = object.findProperty("isA");
    // A property may exist without values, so the count is checked before the first value is read.
    if (isA == nullptr || isA->valueCount() == 0)
        return nullptr;
    return findObjectDefinition(isA->values()[0].data());
}

}  // namespace

ObjectInstance* parentOf(const ObjectInstance& object) {
    return object.parentObject();
}

bool liesInside(const ObjectInstance* object, const ObjectInstance* root) {
    // Climbs from the object to its parents, so the cost depends on depth and not on the size of
    // the tree. The root counts as inside itself, and a null object is inside nothing.
    for (; object != nullptr; object = object->parentObject())
        if (object == root)
            return true;
    return false;
}

bool propertyValues(const ObjectInstance& object, const std::string& name,
                    std::vector<std::string>& values) {
    // Emptied before the search, so old values do not survive a false result. A property that
    // exists but has no values gives true and an empty list.
    values.clear();
    const PropertyValue* property = object.findProperty(name.c_str());
    if (property == nullptr)
        return false;
    values.reserve(property->valueCount());
    for (const YxCString& value : property->values())
        values.push_back(toStdString(value));
    return true;
}

std::string firstValue(const ObjectInstance& object, const std::string& name) {
    const PropertyValue* property = object.findProperty(name.c_str());
    return property && property->valueCount() > 0 ? toStdString(property->values()[0])
                                                  : std::string();
}

bool containerObjects(const ObjectInstance& object, const std::string& name,
                      std::vector<ObjectInstance*>& objects) {
    objects.clear();
    // findContainer without the create flag changes nothing.
    const ObjectContainer* container =
        const_cast<ObjectInstance&>(object).findContainer(name.c_str(), kExistingContainer);
    if (container == nullptr)
        return false;
    // Copies the pointers only; the objects still belong to their container.
    objects.assign(container->begin(), container->end());
    return true;
}

bool definitionDefault(const ObjectInstance& object, const std::string& definitionName,
                       std::string& value) {
    const ObjectDefinition* type = typeOf(object);
    const PropertyDefinition* definition =
        type ? type->findPropertyDefinition(definitionName.c_str()) : nullptr;
    // On false the caller's value is left as it was, unlike in the list reads above, which empty
    // theirs.
    if (definition == nullptr || definition->defaultValues().empty())
        return false;
    value = toStdString(definition->defaultValues()[0]);
    return true;
}

bool hasNonEmptyEvent(const ObjectInstance& object) {
    const ObjectDefinition* type = typeOf(object);
    if (type == nullptr)
        return false;
    // The type says which names are events, while the object itself holds their values; an event
    // that the object lacks reads as empty text.
    for (const PropertyDefinition* definition : type->propertyDefinitions()) {
        if (definition->kind() != PropertyDefinition::kEventKind)
            continue;
        if (!firstValue(object, toStdString(definition->name())).empty())
            return true;
    }
    return false;
}

ObjectInstance* findObjectByPath(ObjectInstance& from, const std::string& path) {
    return from.findByPath(path.c_str(), kQuietPath);
}

ObjectFileRead readObjectFile(const std::string& path, std::unique_ptr<ObjectInstance>& object) {
    std::string bytes;
    // When the file cannot be read, the caller's object is left untouched; when its content is
    // rejected, the reset below leaves it null.
    if (readWholeFile(path, bytes) != FileRead::Read)
        return ObjectFileRead::cannotOpen;
    // The reader shows its own messages for a wrong header or a damaged body.
    object.reset(loadObjectFileBytes(std::move(bytes), kTextObjectFile));
    return object ? ObjectFileRead::read : ObjectFileRead::invalid;
}
