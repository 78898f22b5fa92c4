/*
 * Turns parsed TypeSpec records into ObjectDefinition objects and streams them in the layout of
 * the definitions file. Both public functions share writeObjectTypes and differ in the target: one
 * collects the bytes in a string, the other sends them to a SafeFileWriter. The types are not
 * checked here, so the caller has to pass a fully parsed set.
 */
#include "tools/objdefs_writer.h"

#include <memory>
#include <sstream>

#include "foundation/file_io.h"
#include "foundation/yxconvert.h"
#include "foundation/yxstream.h"
#include "objects/object_definition.h"

namespace {

std::vector<YxCString> strings(const std::vector<std::string>& texts) {
    std::vector<YxCString> result;
    result.reserve(texts.size());
    for (const std::string& text : texts) {
        result.push_back(toYxCString(text));
    }
    return result;
}

// Which text of the type fills which string of its record.
struct StringSlot {
    ObjectDefinition::StringField field;
    std::string TypeSpec::*text;
};
// An entry names its field, so the order of the entries does not matter. The assertion below
// compares the number alone: a new string field needs a new entry, and no field may be listed
// twice.
constexpr StringSlot kStringSlots[] = {
    {ObjectDefinition::TypeName, &TypeSpec::typeName},
    {ObjectDefinition::Description, &TypeSpec::description},
    {ObjectDefinition::FileExtension, &TypeSpec::fileExtension},
    {ObjectDefinition::DesignActionName, &TypeSpec::designAction},
    {ObjectDefinition::StyleActionName, &TypeSpec::styleAction},
    {ObjectDefinition::TestActionName, &TypeSpec::testAction},
    {ObjectDefinition::CustomText, &TypeSpec::custom},
    {ObjectDefinition::NoteText, &TypeSpec::note},
};
static_assert(sizeof kStringSlots / sizeof kStringSlots[0] == ObjectDefinition::kStringCount,
              "every string of the record has its text");

std::unique_ptr<ObjectDefinition> definitionOf(const TypeSpec& type) {
    ObjectDefinition::Strings texts;
    for (const StringSlot& slot : kStringSlots) {
        texts[slot.field] = toYxCString(type.*slot.text);
    }
    std::vector<ContainerDefinition> containers;
    for (const ContainerSpec& container : type.containers) {
        containers.emplace_back(toYxCString(container.name), strings(container.objectTypes),
                                container.int1, container.hidden);
    }
    std::vector<PropertyDefinition> properties;
    for (const PropertySpec& property : type.properties) {
        properties.emplace_back(toYxCString(property.name), toYxCString(property.text),
                                strings(property.defaults), strings(property.choices),
                                property.listed, property.rebuild, property.editor, property.kind);
    }
    return std::make_unique<ObjectDefinition>(texts, type.flags, strings(type.drivers), containers,
                                              properties);
}

void writeObjectTypes(YxWriter& writer, const std::vector<TypeSpec>& types) {
    writer << static_cast<unsigned>(types.size());
    for (const TypeSpec& type : types) {
        // One definition exists at a time; the temporary lasts until saveOn returns.
        definitionOf(type)->saveOn(writer);
    }
}

}  // namespace

std::string encodeObjectTypes(const std::vector<TypeSpec>& types) {
    std::stringbuf bytes(std::ios::out | std::ios::binary);
    {
        // The inner block ends the writer's life before the bytes are read, so nothing it might
        // still hold is missed.
        YxTextWriter writer(&bytes);
        writeObjectTypes(writer, types);
    }
    return bytes.str();
}

bool writeObjectDefinitionsFile(const std::vector<TypeSpec>& types, const std::string& path,
                                std::string& problem) {
    SafeFileWriter file(path);
    if (!file.open()) {
        problem = "cannot create a file beside " + path;
        return false;
    }
    {
        YxTextWriter writer(file.buffer());
        writeObjectTypes(writer, types);
    }
    // The outcome of the writing is judged here, by commit, after the writer has been destroyed.
    // The early return above leaves without a commit.
    if (!file.commit()) {
        problem = "cannot write " + path;
        return false;
    }
    return true;
}
