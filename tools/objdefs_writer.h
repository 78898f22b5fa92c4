// Writes the object types of the source description as an objdefs.obd file.
#pragma once

#include <string>
#include <vector>

#include "tools/objdefs_source.h"

// The records in the layout of objdefs.obd (the portable text form of the value streams): the
// type count, then one record per type, each written by ObjectDefinition::saveOn.
std::string encodeObjectTypes(const std::vector<TypeSpec>& types);

// Writes the encoded types to the path through the safe writer. Answers true when every byte was
// written and the file closed; otherwise false with a reason, and a file that was there before
// is as it was.
bool writeObjectDefinitionsFile(const std::vector<TypeSpec>& types, const std::string& path,
                                std::string& problem);
