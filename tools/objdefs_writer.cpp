#include "tools/objdefs_writer.h"

#include <cstdint>
#include <fstream>
#include <sstream>

#include "foundation/yxstream.h"
#include "foundation/yxstring.h"
#include "objects/object_definition.h"

namespace {

void writeString(YxWriter& writer, const std::string& text) {
    YxCString(text.c_str()).saveOn(writer);
}

void writeStrings(YxWriter& writer, const std::vector<std::string>& texts) {
    writer << static_cast<unsigned>(texts.size());
    for (const std::string& text : texts) {
        writeString(writer, text);
    }
}

void writeType(YxWriter& writer, const TypeSpec& type) {
    for (const std::string& text : type.strings) {
        writeString(writer, text);
    }
    writer << static_cast<int32_t>(type.flags);
    writeStrings(writer, type.drivers);
    writer << static_cast<unsigned>(type.containers.size());
    for (const ContainerSpec& container : type.containers) {
        writeString(writer, container.name);
        writeStrings(writer, container.objectTypes);
        writer << static_cast<int32_t>(container.int1) << static_cast<int32_t>(container.hidden);
    }
    writer << static_cast<unsigned>(type.properties.size());
    for (const PropertySpec& property : type.properties) {
        writeString(writer, property.name);
        writeString(writer, property.text);
        writeStrings(writer, property.defaults);
        writeStrings(writer, property.choices);
        writer << static_cast<int32_t>(property.listed) << static_cast<int32_t>(property.rebuild)
               << static_cast<int32_t>(property.editor) << static_cast<int32_t>(property.kind);
    }
}

}  // namespace

std::string encodeObjectTypes(const std::vector<TypeSpec>& types) {
    std::stringbuf bytes(std::ios::out | std::ios::binary);
    {
        YxTextWriter writer(&bytes);
        writer << static_cast<unsigned>(types.size());
        for (const TypeSpec& type : types) {
            writeType(writer, type);
        }
    }
    return bytes.str();
}

bool writeObjectDefinitionsFile(const std::vector<TypeSpec>& types, const std::string& path,
                                std::string& problem) {
    if (!readObjectDefinitions(encodeObjectTypes(types))) {
        problem = "the object definitions reader refused the encoded types";
        return false;
    }
    const std::vector<ObjectDefinition*>& definitions = objectDefinitions();
    if (definitions.size() != types.size()) {
        problem = "the reader gave another number of types than were written";
        return false;
    }
    std::ofstream file(path, std::ios::out | std::ios::binary | std::ios::trunc);
    if (!file.is_open()) {
        problem = "cannot create " + path;
        return false;
    }
    bool written;
    {
        YxTextWriter writer(file.rdbuf());
        writer << static_cast<unsigned>(definitions.size());
        for (const ObjectDefinition* definition : definitions) {
            definition->saveOn(writer);
        }
        written = !writer.fail();
    }
    file.flush();
    written = written && !file.fail();
    file.close();
    if (!written || file.fail()) {
        problem = "cannot write " + path;
        return false;
    }
    return true;
}
