// Property texts of project objects as the live windows read them.
#pragma once

#include <string>

#include "foundation/yxconvert.h"
#include "objects/object_instance.h"

// The value at the index of the named property; the empty text when there is none.
inline std::string textOf(ObjectInstance* object, const char* name, unsigned index = 0) {
    return toStdString(object->getProperty(name, index));
}
