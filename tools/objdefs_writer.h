// Writes the object types of the source description as an objdefs.obd file.
#pragma once

#include <string>
#include <vector>

#include "tools/objdefs_source.h"

// The records in the layout of objdefs.obd (the portable text form of the value streams): the
// type count, then one record per type.
std::string encodeObjectTypes(const std::vector<TypeSpec>& types);

// Reads the encoded types back through the object definitions reader (which must take them
// whole) and writes the definitions it read to the path with ObjectDefinition::saveOn. Answers
// true when every byte was written and the file closed; otherwise false with a reason.
bool writeObjectDefinitionsFile(const std::vector<TypeSpec>& types, const std::string& path,
                                std::string& problem);
