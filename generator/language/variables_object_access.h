// The few reads of the object model that driver variables, terms and functions make, in one place.
#pragma once

#include <memory>
#include <string>
#include <vector>

class ObjectInstance;

// The object's parent, or null.
ObjectInstance* parentOf(const ObjectInstance& object);

// True when the object is the root or lies inside its tree.
bool liesInside(const ObjectInstance* object, const ObjectInstance* root);

// The values of a property without creating or lengthening anything; false when there is none.
bool propertyValues(const ObjectInstance& object, const std::string& name,
                    std::vector<std::string>& values);

// The first value of a property, or the empty text; creates nothing.
std::string firstValue(const ObjectInstance& object, const std::string& name);

// The objects of a container, or false when the object has no container of that name.
bool containerObjects(const ObjectInstance& object, const std::string& name,
                      std::vector<ObjectInstance*>& objects);

// The first default value of the object type's property definition of that name; false when the
// object has no known type, the type no such definition or the definition no default.
bool definitionDefault(const ObjectInstance& object, const std::string& definitionName,
                       std::string& text);

// True when the object's type defines an event whose first value in the object is not empty.
bool hasNonEmptyEvent(const ObjectInstance& object);

// The object that the path names from the object, searched without messages, or null.
ObjectInstance* findObjectByPath(ObjectInstance& from, const std::string& path);

// Reads a whole object file (tag "QOBJ", version "2.0P"); the header check shows its own message.
enum class ObjectFileRead { read, cannotOpen, invalid };
ObjectFileRead readObjectFile(const std::string& path, std::unique_ptr<ObjectInstance>& object);
