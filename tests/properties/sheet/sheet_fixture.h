// The Object Manager's core under test: object definitions written as objdefs text, a small
// project, a recording sheet, host and file system, and every message recorded.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/yxconvert.h"
#include "foundation/yxstring.h"
#include "objects/object_definition.h"
#include "objects/object_instance.h"
#include "properties/sheet/property_cell_editor.h"
#include "properties/sheet/property_edit_host.h"
#include "properties/sheet/property_rows.h"
#include "properties/sheet/property_sheet.h"
#include "properties/sheet/property_value_accessor.h"
#include "tests/objects/text_form.h"
#include "ui/messages/message_box_recorder.h"

// One property of a type as the tests write it, in an order that suits short initialisers.
// definitionsText() turns it into objdefs text and define() has the real reader parse that, so the
// tests go through the same parsing as a definitions file.
struct PropertyFixture {
    std::string name;
    int kind = 0;
    std::vector<std::string> choices;
    std::vector<std::string> defaults;
    // With 0 the property still gets a row, but its page becomes 2.
    int listed = 1;
    int recreate = 0;
    // Selects the control where the kind allows several, as the kind 4 rows show.
    int editor = 0;
};

struct TypeDefinitionFixture {
    std::string typeName;
    std::vector<PropertyFixture> properties;
};

// Writes the fields in the order the reader expects, with a count before the types and before each
// type's properties. A field added or moved here shifts everything after it.
inline std::string definitionsText(const std::vector<TypeDefinitionFixture>& types) {
    TextForm form;
    form.number(static_cast<long long>(types.size()));
    for (const TypeDefinitionFixture& type : types) {
        form.string(type.typeName)
            .string("")
            .string("")
            .string("")
            .string("")
            .string("")
            .string("")
            .string("")
            .number(0);
        form.strings({});
        form.number(0);
        form.number(static_cast<long long>(type.properties.size()));
        for (const PropertyFixture& p : type.properties) {
            // Defaults go out before choices, the reverse of their order in PropertyFixture.
            form.string(p.name)
                .string(p.name + " help")
                .strings(p.defaults)
                .strings(p.choices)
                .number(p.listed)
                .number(p.recreate)
                .number(p.editor)
                .number(p.kind);
        }
    }
    return form.text();
}

// The sheet as the rules see it: every call recorded.
class RecordingSheet : public PropertySheet {
public:
    explicit RecordingSheet(PropertyEditHost& host) : adapter_(host) {}

    PropertySheetAdapter& adapter() override { return adapter_; }
    PropertyRowList* firstSource() override { return source; }
    // Takes ownership and hands back a plain pointer. Adopting the next editor destroys the
    // previous one, so pointers to that one must not be kept.
    SheetEditor* adoptEditor(std::unique_ptr<SheetEditor> next) override {
        editor = std::move(next);
        return editor.get();
    }
    void openEditor(int mode, SheetEditor*, ChoiceList list) override {
        calls.push_back("open " + std::to_string(mode));
        openedMode = mode;
        openedChoices = std::move(list);
    }
    void showEllipsis(int flag) override {
        calls.push_back("ellipsis " + std::to_string(flag));
        ellipsis = flag;
    }
    void refreshRow(SheetValue& row) override { calls.push_back("refresh " + row.name()); }
    void invalidateGrid() override { calls.push_back("invalidate"); }
    bool hasEditLine() override { return editLine; }
    // Kept out of the call log, so tests that compare the whole log are not affected by pictures.
    void setEditPicture(std::optional<EditPicture> next) override { picture = std::move(next); }

    PropertyRowList* source = nullptr;
    std::unique_ptr<SheetEditor> editor;
    std::vector<std::string> calls;
    // -1 marks that no editor was opened yet, since 0 is a real mode.
    int openedMode = -1;
    ChoiceList openedChoices;
    int ellipsis = -1;
    bool editLine = true;
    std::optional<EditPicture> picture;

private:
    PropertySheetAdapter adapter_;
};

class FakeFiles : public PropertyFileSystem {
public:
    bool exists(const std::string& path) override { return present.count(path) != 0; }
    // Logs the attempt as "target<source" before deciding the result, so a failed copy appears
    // too. Failure is keyed by the source path, and a copy does not add its target to present.
    bool copy(const std::string& target, const std::string& source, MessageOwner) override {
        copies.push_back(target + "<" + source);
        return !failing.count(source);
    }
    std::set<std::string> present;
    std::set<std::string> failing;
    std::vector<std::string> copies;
};

class RecordingHost : public PropertyEditHost {
public:
    ObjectInstance* shownObject() override { return shown; }
    ObjectInstance* projectRoot() override { return root; }
    MessageOwner ownerWindow() override { return nullptr; }
    PropertySheet* sheet() override { return sheetView; }
    void propertyChanged(ObjectInstance* object, int change) override {
        changes.push_back({object, change});
    }
    void designTextChanged(ObjectInstance*, const std::string& oldText) override {
        designTexts.push_back(oldText);
    }
    std::string sourceExtension() override { return ".java"; }
    PropertyFileSystem& files() override { return fakeFiles; }
    // A null launcher is how a kind says it has no dialog, and the sheet then shows no button.
    EllipsisLauncher ellipsisLauncher(int kind) override {
        auto found = launchers.find(kind);
        return found != launchers.end() ? found->second : nullptr;
    }
    // An empty keyword gives 0 and an unknown one 14. Using find() keeps the lookup from adding
    // entries to the map.
    int eventActionCode(const std::string& keyword) override {
        auto found = eventCodes.find(keyword);
        return found != eventCodes.end() ? found->second : (keyword.empty() ? 0 : 14);
    }
    // Counts each call, but writes the second value only if a target was set; an empty
    // chosenTarget acts like a dialog left without a choice.
    void editEventResponse(PropertyValueAccessor& row) override {
        ++eventSetUps;
        if (!chosenTarget.empty())
            row.setValue(1, chosenTarget);
    }

    ObjectInstance* shown = nullptr;
    ObjectInstance* root = nullptr;
    PropertySheet* sheetView = nullptr;
    std::vector<std::pair<ObjectInstance*, int>> changes;
    std::vector<std::string> designTexts;
    FakeFiles fakeFiles;
    std::map<int, EllipsisLauncher> launchers;
    std::map<std::string, int> eventCodes{
        {"InternalObject", 1}, {"Window", 11}, {"SourceCode", 10}, {"OpenFileDlg", 4}};
    std::string chosenTarget;
    int eventSetUps = 0;
};

class PropertySheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The compare mode and the definitions are global, so the old mode is kept for TearDown
        // and definitions left by another test are cleared.
        previousMode_ = setStringCompareMode(0);
        clearObjectDefinitions();
        host.sheetView = &sheet;
    }
    void TearDown() override {
        clearObjectDefinitions();
        setStringCompareMode(previousMode_);
    }

    // A failed ASSERT leaves just this helper, so the calling test carries on without its
    // definitions.
    void define(const std::vector<TypeDefinitionFixture>& types) {
        ASSERT_EQ(readObjectDefinitions(definitionsText(types)), 1);
    }
    // Relies on container() making the container when the parent has none. The new object is
    // handed to it as a plain pointer, and the returned one is for the test's use, not for
    // deleting.
    static ObjectInstance* add(ObjectInstance& parent, const char* container, const char* type,
                               const char* name) {
        auto* object = new ObjectInstance();
        object->setProperty("isA", type);
        object->setProperty("Name", name);
        parent.container(container)->add(object);
        return object;
    }
    // The rows of the object, shown by the host and the sheet.
    ObjectPropertyList& show(ObjectInstance* object) {
        // Set first, because the list is constructed with the host and may ask it for the shown
        // object.
        host.shown = object;
        rows = std::make_unique<ObjectPropertyList>(object, host);
        // The assignment above destroyed any earlier list, so the sheet must be pointed at the new
        // one. References from row() do not outlive a second show().
        sheet.source = rows.get();
        return *rows;
    }
    // Needs show() first. An unknown name fails the test but must still return a reference, so it
    // falls back to the first row, which requires a list that is not empty.
    PropertyValueAccessor& row(const std::string& name) {
        for (const auto& r : rows->rows()) {
            if (r->name() == name)
                return static_cast<PropertyValueAccessor&>(*r);
        }
        ADD_FAILURE() << "no row " << name;
        return static_cast<PropertyValueAccessor&>(*rows->rows().front());
    }
    // Reads the object directly and not its row, so a test sees what was really stored.
    static std::string value(ObjectInstance* object, const char* name, unsigned index = 0) {
        return toStdString(object->getProperty(name, index));
    }

    MessageBoxRecorder messages;
    RecordingHost host;
    // Declared after the host because it is built with a reference to it; rows comes last, so it
    // goes before both of them.
    RecordingSheet sheet{host};
    std::unique_ptr<ObjectPropertyList> rows;

private:
    int previousMode_ = 1;
};
