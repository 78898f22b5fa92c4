/*
 * Holds the shared table of object type definitions, each owning its container and property
 * definitions. Loading reads a file into memory, parses it as text records and replaces the table,
 * after which lookups by type name search it in order. Each saveOn writes its fields in the order
 * the matching restoreFrom reads them, so the two must change together. Actions are bound to the
 * definitions present at that moment, so binding has to follow each load.
 */
#include "objects/object_definition.h"

#include <memory>

#include "foundation/file_io.h"
#include "foundation/yxstream.h"
#include "objects/bounded_reader.h"
#include "objects/object_message_ids.h"
#include "objects/record_input.h"
#include "ui/messages/message_box.h"

namespace {

// Built on the first call, so it is ready whatever order other static objects are constructed in.
// It holds plain pointers: destroying the vector frees no definition, clearObjectDefinitions does.
std::vector<ObjectDefinition*>& definitionList() {
    static std::vector<ObjectDefinition*> list;
    return list;
}

// Reads count records of T into the list, which owns them.
template <typename T>
bool readRecords(RecordInput& input, std::vector<T*>& list) {
    unsigned count = 0;
    if (!input.readCount(count)) {
        return false;
    }
    // No space is reserved from the count, so a damaged, huge count costs nothing in advance; the
    // loop stops at the first record that cannot be read.
    for (unsigned i = 0; i < count; ++i) {
        // A record that fails halfway is freed here, while the whole ones before it stay in the
        // list for its owner to delete.
        std::unique_ptr<T> record(new T());
        if (!record->restoreFrom(input)) {
            return false;
        }
        list.push_back(record.release());
    }
    return true;
}

template <typename T>
void deleteAll(std::vector<T*>& list) {
    for (T* each : list) {
        delete each;
    }
    // Emptying the list leaves no dangling pointers behind and makes a second call harmless.
    list.clear();
}

template <typename T>
const T* findByName(const std::vector<T*>& list, const char* name) {
    for (const T* each : list) {
        if (each->name() == name) {
            return each;
        }
    }
    return nullptr;
}

}  // namespace

PropertyDefinition::PropertyDefinition(const YxCString& name, const YxCString& text,
                                       std::vector<YxCString> defaultValues,
                                       std::vector<YxCString> choices, int32_t listed,
                                       int32_t recreate, int32_t editor, int32_t kind)
    : name_(name),
      text_(text),
      defaultValues_(std::move(defaultValues)),
      choices_(std::move(choices)),
      listed_(listed),
      recreate_(recreate),
      editor_(editor),
      kind_(kind) {}

void PropertyDefinition::saveOn(YxWriter& writer) const {
    name_.saveOn(writer);
    text_.saveOn(writer);
    saveStrings(writer, defaultValues_);
    saveStrings(writer, choices_);
    writer << listed_ << recreate_ << editor_ << kind_;
}

bool PropertyDefinition::restoreFrom(RecordInput& input) {
    // The chain stops at the first failure with the earlier fields already overwritten, so an
    // object that answers false is fit only to be discarded.
    return input.readString(name_) && input.readString(text_) &&
           input.readStrings(defaultValues_) && input.readStrings(choices_) &&
           input.readInt(listed_) && input.readInt(recreate_) && input.readInt(editor_) &&
           input.readInt(kind_);
}

ContainerDefinition::ContainerDefinition(const YxCString& name, std::vector<YxCString> objectTypes,
                                         int32_t int1, int32_t hidden)
    : name_(name), int1_(int1), hidden_(hidden), objectTypes_(std::move(objectTypes)) {}

void ContainerDefinition::saveOn(YxWriter& writer) const {
    name_.saveOn(writer);
    saveStrings(writer, objectTypes_);
    writer << int1_ << hidden_;
}

bool ContainerDefinition::restoreFrom(RecordInput& input) {
    return input.readString(name_) && input.readStrings(objectTypes_) && input.readInt(int1_) &&
           input.readInt(hidden_);
}

ObjectDefinition::ObjectDefinition(const Strings& strings, int32_t flags,
                                   std::vector<YxCString> driverNames,
                                   const std::vector<ContainerDefinition>& containers,
                                   const std::vector<PropertyDefinition>& properties)
    : strings_(strings), flags_(flags), driverNames_(std::move(driverNames)) {
    // The definitions passed in are copied to the heap, so the caller keeps its own and the
    // destructor can delete these.
    for (const ContainerDefinition& each : containers) {
        containers_.push_back(new ContainerDefinition(each));
    }
    for (const PropertyDefinition& each : properties) {
        properties_.push_back(new PropertyDefinition(each));
    }
}

// Containers and properties are copied one by one because both objects will delete their own. The
// bound actions are not carried over from the source.
ObjectDefinition::ObjectDefinition(const ObjectDefinition& source)
    : strings_(source.strings_), flags_(source.flags_), driverNames_(source.driverNames_) {
    for (const ContainerDefinition* each : source.containers_) {
        containers_.push_back(new ContainerDefinition(*each));
    }
    for (const PropertyDefinition* each : source.properties_) {
        properties_.push_back(new PropertyDefinition(*each));
    }
}

ObjectDefinition::~ObjectDefinition() {
    deleteAll(containers_);
    deleteAll(properties_);
}

const PropertyDefinition* ObjectDefinition::findPropertyDefinition(const char* name) const {
    return findByName(properties_, name);
}

const ContainerDefinition* ObjectDefinition::findContainerDefinition(const char* name) const {
    return findByName(containers_, name);
}

void ObjectDefinition::saveOn(YxWriter& writer) const {
    // No count is written before these strings: restoreFrom reads as many as strings_ holds, so
    // changing their number changes the record layout.
    for (const YxCString& each : strings_) {
        each.saveOn(writer);
    }
    writer << flags_;
    saveStrings(writer, driverNames_);
    writer << static_cast<unsigned>(containers_.size());
    for (const ContainerDefinition* each : containers_) {
        each->saveOn(writer);
    }
    writer << static_cast<unsigned>(properties_.size());
    for (const PropertyDefinition* each : properties_) {
        each->saveOn(writer);
    }
}

bool ObjectDefinition::restoreFrom(RecordInput& input) {
    for (YxCString& each : strings_) {
        if (!input.readString(each)) {
            return false;
        }
    }
    // readRecords appends to both lists, so this is meant for a newly made definition; on one
    // already filled, the old entries would remain in front.
    return input.readInt(flags_) && input.readStrings(driverNames_) &&
           readRecords(input, containers_) && readRecords(input, properties_);
}

const std::vector<ObjectDefinition*>& objectDefinitions() {
    return definitionList();
}

// The pointer belongs to the shared table and dangles once the table is cleared or loaded again.
const ObjectDefinition* findObjectDefinition(const char* typeName) {
    for (const ObjectDefinition* each : definitionList()) {
        if (each->typeName() == typeName) {
            return each;
        }
    }
    return nullptr;
}

void clearObjectDefinitions() {
    deleteAll(definitionList());
}

int readObjectDefinitions(const std::string& bytes) {
    MemoryInputBuffer buffer(bytes);
    BoundedTextReader reader(buffer);
    RecordInput input(reader);
    // Parsing goes into a separate list, so damaged bytes leave the current table untouched. A
    // count of zero is a whole read too and replaces the table with an empty one.
    std::vector<ObjectDefinition*> read;
    const bool whole = readRecords(input, read);
    if (!whole) {
        deleteAll(read);
        return 0;
    }
    clearObjectDefinitions();
    // Only pointers are copied, which hands the definitions to the shared table; the local
    // vector's end deletes none of them. The old ones had to be deleted first, or this assignment
    // would lose them.
    definitionList() = read;
    return 1;
}

int loadObjectDefinitions(const char* path) {
    std::string bytes;
    if (readWholeFile(path, bytes) != FileRead::Read || !readObjectDefinitions(bytes)) {
        // A failed parse alone would keep the previous definitions; clearing them here means that
        // after a failed load no type is found, whether the file or its contents were at fault.
        clearObjectDefinitions();
        messageBoxById(applicationMainWindow(), msgObjectDefinitionsMissing, kMessageCaption,
                       MessageStyleExclamation);
        return 0;
    }
    return 1;
}

void bindObjectActions(const ObjectActionEntry* table, unsigned count) {
    for (ObjectDefinition* definition : definitionList()) {
        // Reset first, so a name that matches no row leaves its action null instead of one from an
        // earlier binding.
        definition->designAction_ = nullptr;
        definition->styleAction_ = nullptr;
        definition->testAction_ = nullptr;
        for (unsigned row = 0; row < count; ++row) {
            const char* name = table[row].name;
            // The three tests are independent, so one row can fill several actions of a definition
            // when their names are the same. If a name occurs in two rows, the later row wins.
            if (definition->strings_[ObjectDefinition::DesignActionName] == name) {
                definition->designAction_ = table[row].action;
            }
            if (definition->strings_[ObjectDefinition::StyleActionName] == name) {
                definition->styleAction_ = table[row].action;
            }
            if (definition->strings_[ObjectDefinition::TestActionName] == name) {
                definition->testAction_ = table[row].action;
            }
        }
    }
}
