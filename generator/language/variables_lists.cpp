/*
 * Turns the name of a list into a copy of its elements, marked as objects or strings. A plain name
 * is looked up as an array variable; a dotted one reads a container or property of an object
 * variable, and anything else gives the kind "nothing".
 */
#include "generator/language/variables.h"

#include "generator/language/variables_object_access.h"

#include <string>

ListReference resolveListReference(const std::string& reference) {
    ListReference list;
    const std::string& text = reference;
    const std::string::size_type dot = text.find('.');
    if (dot == std::string::npos) {
        DriverVariable* variable = variableTable().find(text);
        if (variable && variable->kind == objectArrayKind) {
            list.kind = ListReference::objectList;
            list.objects = static_cast<ObjectArrayVariable*>(variable)->objects;
        } else if (variable && variable->kind == stringArrayKind) {
            list.kind = ListReference::stringList;
            list.strings = static_cast<StringArrayVariable*>(variable)->strings();
        }
        return list;
    }

    DriverVariable* variable = variableTable().find(text.substr(0, dot));
    if (variable == nullptr || variable->kind != objectVariableKind)
        return list;
    const ObjectInstance& object = *static_cast<ObjectVariable*>(variable)->object();
    // Only the part between the first two dots is the member: in "a.b.c" dot is 1 and next is 3,
    // so one character, "b", is taken.
    const std::string::size_type next = text.find('.', dot + 1);
    const std::string member =
        text.substr(dot + 1, next == std::string::npos ? std::string::npos : next - dot - 1);
    // A container wins over a property of the same name, and an empty container still counts as an
    // object list.
    if (containerObjects(object, member, list.objects))
        list.kind = ListReference::objectList;
    else if (propertyValues(object, member, list.strings))
        list.kind = ListReference::stringList;
    return list;
}
