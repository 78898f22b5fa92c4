// The object definitions read from objdefs.obd: the types of object, their properties, events
// and containers, their actions and their source drivers. Objects refer to their definition by
// the text of their "isA" property; lookups follow the comparison mode.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/yxstring.h"

class YxWriter;
class RecordInput;
class ObjectInstance;

class PropertyDefinition {
public:
    static constexpr int32_t kEventKind = 100;

    PropertyDefinition() = default;
    PropertyDefinition(const YxCString& name, const YxCString& text,
                       std::vector<YxCString> defaultValues, std::vector<YxCString> choices,
                       int32_t listed, int32_t recreate, int32_t editor, int32_t kind);

    const YxCString& name() const { return name_; }
    const YxCString& text() const { return text_; }
    const std::vector<YxCString>& defaultValues() const { return defaultValues_; }
    const std::vector<YxCString>& choices() const { return choices_; }
    int32_t listed() const { return listed_; }
    // Nonzero: the design object is rebuilt after a change of the property.
    int32_t recreate() const { return recreate_; }
    // 1 edit line, 2 drop-down list, 3 editable drop-down combo, other values no preference.
    int32_t editor() const { return editor_; }
    int32_t kind() const { return kind_; }

    // Record: name, text, default count and values, choice count and choices, listed flag,
    // recreate flag, editor code, kind.
    void saveOn(YxWriter& writer) const;
    bool restoreFrom(RecordInput& input);

private:
    YxCString name_;
    YxCString text_;
    std::vector<YxCString> defaultValues_;
    std::vector<YxCString> choices_;
    int32_t listed_ = 0;
    int32_t recreate_ = 0;
    int32_t editor_ = 0;
    int32_t kind_ = 0;
};

class ContainerDefinition {
public:
    ContainerDefinition() = default;
    ContainerDefinition(const YxCString& name, std::vector<YxCString> objectTypes, int32_t int1,
                        int32_t hidden);

    const YxCString& name() const { return name_; }
    int32_t int1() const { return int1_; }
    // Nonzero keeps the container out of the project trees below the root.
    int32_t hidden() const { return hidden_; }
    const std::vector<YxCString>& objectTypes() const { return objectTypes_; }

    // Record: name, object type count and types, int 1, hidden flag.
    void saveOn(YxWriter& writer) const;
    bool restoreFrom(RecordInput& input);

private:
    YxCString name_;
    int32_t int1_ = 0;
    int32_t hidden_ = 0;
    std::vector<YxCString> objectTypes_;
};

// An action of a type (design, style or test): parent window, object, an integer (callers
// pass 0); some callers test the result for nonzero.
using ObjectAction = int (*)(void* parentWindow, ObjectInstance* object, int argument);

class ObjectDefinition {
public:
    enum StringField : unsigned {
        TypeName = 0,
        Description = 1,
        FileExtension = 2,
        DesignActionName = 3,
        StyleActionName = 4,
        TestActionName = 5,
        CustomText = 6,
        NoteText = 7,
        kStringCount = 8,
    };
    using Strings = std::array<YxCString, kStringCount>;

    ObjectDefinition() = default;
    // A definition of these fields, with copies of the container and property definitions and
    // no actions bound.
    ObjectDefinition(const Strings& strings, int32_t flags, std::vector<YxCString> driverNames,
                     const std::vector<ContainerDefinition>& containers,
                     const std::vector<PropertyDefinition>& properties);
    ObjectDefinition(const ObjectDefinition& source);
    ObjectDefinition& operator=(const ObjectDefinition&) = delete;
    ~ObjectDefinition();

    const YxCString& string(unsigned index) const { return strings_[index]; }
    const YxCString& typeName() const { return strings_[TypeName]; }
    const YxCString& fileExtension() const { return strings_[FileExtension]; }
    int32_t flags() const { return flags_; }
    const std::vector<YxCString>& driverNames() const { return driverNames_; }
    const std::vector<ContainerDefinition*>& containerDefinitions() const { return containers_; }
    const std::vector<PropertyDefinition*>& propertyDefinitions() const { return properties_; }

    ObjectAction designAction() const { return designAction_; }
    ObjectAction styleAction() const { return styleAction_; }
    ObjectAction testAction() const { return testAction_; }

    // The first definition of that name under the comparison mode, or null.
    const PropertyDefinition* findPropertyDefinition(const char* name) const;
    const ContainerDefinition* findContainerDefinition(const char* name) const;

    // Record: strings 0 to 7, flags, driver count and names, container definition count and
    // records, property definition count and records.
    void saveOn(YxWriter& writer) const;
    bool restoreFrom(RecordInput& input);

private:
    friend void bindObjectActions(const struct ObjectActionEntry* table, unsigned count);
    Strings strings_;
    int32_t flags_ = 0;
    ObjectAction designAction_ = nullptr;
    ObjectAction styleAction_ = nullptr;
    ObjectAction testAction_ = nullptr;
    std::vector<ContainerDefinition*> containers_;
    std::vector<PropertyDefinition*> properties_;
    std::vector<YxCString> driverNames_;
};

// The process-wide definitions, in file order; they own their definitions.
const std::vector<ObjectDefinition*>& objectDefinitions();
// The first definition whose type name equals the text under the comparison mode, or null.
const ObjectDefinition* findObjectDefinition(const char* typeName);

// Reads objdefs.obd at the path into the definitions, replacing what they held. A missing file
// shows message 100 (over the application's main window) and answers 0. A damaged file shows
// message 100 too, leaves the definitions empty and answers 0: start-up then ends. Answers 1
// when the whole file was read.
int loadObjectDefinitions(const char* path);
// Reads definitions from the bytes of an objdefs.obd file without messages: 1 when they were
// read whole (and replace the definitions), 0 when the bytes are damaged (nothing changes).
int readObjectDefinitions(const std::string& bytes);
// Deletes every definition (at exit).
void clearObjectDefinitions();

// One row of the table of actions by name, kept by the property editing subsystem.
struct ObjectActionEntry {
    const char* name;
    ObjectAction action;
};
// Sets every action slot of every definition to the action of the row whose name equals the
// definition's design, style or test action name (comparison mode); null when none does.
void bindObjectActions(const ObjectActionEntry* table, unsigned count);
