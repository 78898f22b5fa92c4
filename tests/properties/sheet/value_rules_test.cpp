// The value rules of the Object Manager's rows: display and store by kind, and the rules with
// side effects (names, module names, links, accelerators, event responses).
#include "properties/sheet/property_message_ids.h"
#include "sheet_fixture.h"

namespace {

// The number after a property's name is its kind, and the tests rely on it. ToolBarName and
// AccelText have kind 0 and are changed here by rules of other rows: renaming a toolbar writes the
// first, storing an accelerator key the second. The onClick choices carry a suffix after the
// keyword, while the tests store the bare keyword.
std::vector<TypeDefinitionFixture> ruleTypes() {
    PropertyFixture name{"Name", 16};
    return {
        {"Application", {name, {"ModuleName", 18}}},
        {"Window",
         {name,
          {"Layout", 4, {"Left", "Right"}},
          {"Visible", 5},
          {"Count", 6},
          {"Font", 8},
          {"X", 14},
          {"W", 15},
          {"Text", 17},
          {"ModuleName", 18},
          {"Opens", 21},
          {"Rebuilt", 0, {}, {}, 1, 1},
          {"onClick", 100, {"Window - w", "InternalObject - i", "OpenFileDlg - o"}},
          {"ToolBarName", 0}}},
        {"Dialog", {name}},
        {"Toolbar", {name}},
        {"Button", {name, {"AccelKey", 22}, {"AccelType", 22}, {"AccelText", 0}}},
    };
}

}  // namespace

// Each test starts with an application of two windows and two dialogs, where "Main" holds a button
// and a toolbar and is the object shown. The pointers lead to objects added under root. Tests
// about another object call show() first, because store() works on the rows of the shown object.
class ValueRulesTest : public PropertySheetTest {
protected:
    void SetUp() override {
        PropertySheetTest::SetUp();
        define(ruleTypes());
        root.setProperty("isA", "Application");
        root.setProperty("Name", "Demo");
        host.root = &root;
        main = add(root, "Windows", "Window", "Main");
        other = add(root, "Windows", "Window", "Other");
        customer = add(root, "Dialogs", "Dialog", "CUSTOMER");
        about = add(root, "Dialogs", "Dialog", "About");
        button = add(*main, "Controls", "Button", "OK");
        toolbar = add(*main, "Toolbars", "Toolbar", "Tools");
        // The case differs from the toolbar's own name "Tools" on purpose of the rename test: the
        // reference has to be found without regard to case.
        main->setProperty("ToolBarName", "tools");
        // The "..." button of an event row depends on an entry for its kind in this map; a test
        // that clears the map sees the button go.
        host.launchers[PropertyDefinition::kEventKind] = [](PropertyCellEditor&) { return 1; };
        show(main);
    }
    // Stores the text in the shown object's row; answers the refusal text or "accepted".
    std::string store(const char* property, const std::string& text) {
        // An empty result means the text was taken. A refusal carries the text the row goes back
        // to, so tests compare it with the old value.
        StoreResult result = row(property).parse(text);
        return result ? *result : "accepted";
    }

    ObjectInstance root;
    ObjectInstance* main = nullptr;
    ObjectInstance* other = nullptr;
    ObjectInstance* customer = nullptr;
    ObjectInstance* about = nullptr;
    ObjectInstance* button = nullptr;
    ObjectInstance* toolbar = nullptr;
};

// The cases run in order on one object. A layout is stored as the position of its choice: "Right"
// in any case gives "1", and the unknown "b" gives "0", the first. The flag needs its exact form:
// "True" stores Y but "true" stores N, unlike the sheet's own true/false row.
TEST_F(ValueRulesTest, StoreAndDisplayByKind) {
    main->setProperty("Font", "RGB(1,2,3)", 2);
    main->setProperty("W", "40", 0);
    const struct {
        const char* property;
        const char* typed;
        // Says which of the property's values is compared: the W row writes value 1, the others
        // here value 0.
        unsigned index;
        const char* stored;
        const char* shown;
    } cases[] = {
        {"Layout", "Right", 0, "1", "Right"},
        {"Layout", "b", 0, "0", "Left"},
        {"Layout", "right", 0, "1", "Right"},
        {"Visible", "True", 0, "Y", "True"},
        {"Visible", "true", 0, "N", "False"},
        {"Count", " 42 ", 0, "42", "42"},
        {"Font", "Arial, 10", 0, "Arial", "Arial, 10"},
        {"Font", "Arial,10", 0, "Arial,10", "Arial,10, 10"},
        {"X", "-5", 0, "-5", "-5"},
        {"W", "12", 1, "12", "12"},
        {"Text", "&Go", 0, "&Go", "&Go"},
        {"Rebuilt", "(none)", 0, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(store(c.property, c.typed), "accepted") << c.property << " " << c.typed;
        EXPECT_EQ(value(main, c.property, c.index), c.stored) << c.property << " " << c.typed;
        EXPECT_EQ(row(c.property).format(), c.shown) << c.property << " " << c.typed;
    }
    // A store must leave the other values of the same property alone: the font's third value and
    // the first value of W were set before the loop and are still there.
    EXPECT_EQ(value(main, "Font", 2), "RGB(1,2,3)");
    EXPECT_EQ(value(main, "W", 0), "40");
    // Of all the cases only Rebuilt hands the host a design text, once, and "(none)" arrives there
    // as empty text.
    EXPECT_EQ(host.designTexts, std::vector<std::string>{""});
}

// The number reported with a change depends on the property: 0 for the plain count, 1 for a name,
// 2 for X and W, and 3 for Rebuilt. Each store must report exactly once, for the shown object.
TEST_F(ValueRulesTest, EveryStoreReportsItsChange) {
    const struct {
        const char* property;
        const char* typed;
        int change;
    } cases[] = {
        {"Count", "1", 0}, {"X", "1", 2}, {"W", "1", 2}, {"Name", "Main2", 1}, {"Rebuilt", "x", 3},
    };
    for (const auto& c : cases) {
        host.changes.clear();
        store(c.property, c.typed);
        // This has to be an ASSERT, since the next lines read element 0, which an empty list does
        // not have.
        ASSERT_EQ(host.changes.size(), 1u) << c.property;
        EXPECT_EQ(host.changes[0].first, main);
        EXPECT_EQ(host.changes[0].second, c.change) << c.property;
    }
}

// These rows are stricter than NumberSheetValue: "12abc" is refused instead of read as 12, and an
// overflow is refused instead of clamped. The refusal hands back the old number.
TEST_F(ValueRulesTest, NumbersRefuseWhatIsNoWholeNumberInRange) {
    main->setProperty("X", "7");
    // The 9 goes into value 1 because that is the one the W row shows and stores.
    main->setProperty("W", "9", 1);
    for (const char* typed : {"abc", "12abc", "", "99999999999"}) {
        messages.clear();
        EXPECT_EQ(store("X", typed), "7") << typed;
        EXPECT_EQ(store("W", typed), "9") << typed;
        // One message for each of the two rows; the list was cleared at the start of the round.
        EXPECT_EQ(messages.ids(),
                  (std::vector<unsigned>{msgPropInvalidNumber, msgPropInvalidNumber}));
    }
    EXPECT_EQ(value(main, "X"), "7");
    // A refused store must not reach the host as a change.
    EXPECT_TRUE(host.changes.empty());
}

// A name may not start with a digit, hold a blank or be empty. "Customers" clashes with the dialog
// CUSTOMER, whose eight letters it begins with in another case. "Cust" is only the beginning of
// that name and is accepted.
TEST_F(ValueRulesTest, NameRuleRefusals) {
    show(about);
    const struct {
        const char* typed;
        unsigned message;
    } refused[] = {
        {"1abc", 257},
        {"a b", 257},
        {"", 257},
        {"Customers", msgPropDialogNameClash},
    };
    for (const auto& c : refused) {
        messages.clear();
        EXPECT_EQ(store("Name", c.typed), "About") << c.typed;
        EXPECT_EQ(messages.ids(), std::vector<unsigned>{c.message}) << c.typed;
    }
    EXPECT_EQ(store("Name", "Cust"), "accepted");
    EXPECT_EQ(value(about, "Name"), "Cust");
}

TEST_F(ValueRulesTest, ANameASiblingHasIsRefusedWithItsOwnMessage) {
    // The link is made before the refused rename, to show that the refusal leaves links resolving
    // to the window.
    YxCString link = root.addLink(main->path().data());
    // "other" differs from the sibling's name "Other" only in case, which is enough for a clash.
    EXPECT_EQ(store("Name", "other"), "Main");
    EXPECT_EQ(messages.ids(), std::vector<unsigned>{msgPropSiblingNameClash});
    EXPECT_EQ(value(main, "Name"), "Main");
    EXPECT_EQ(root.findByPath(link.data(), kQuietPath), main);
    EXPECT_TRUE(host.changes.empty());
    // Its own name in another case is no clash.
    EXPECT_EQ(store("Name", "MAIN"), "accepted");
}

// A rename changes the path of the object and of everything below it. The three links cover the
// window itself, a button whose path runs through it, and a window that is not touched; all must
// still find their objects afterwards.
TEST_F(ValueRulesTest, RenamingMovesLinksAndTheParentsBarReference) {
    YxCString mainLink = root.addLink(main->path().data());
    YxCString buttonLink = root.addLink(button->path().data());
    YxCString otherLink = root.addLink(other->path().data());
    ASSERT_EQ(store("Name", "Start"), "accepted");
    EXPECT_EQ(root.findByPath(mainLink.data(), kQuietPath), main);
    EXPECT_EQ(root.findByPath(buttonLink.data(), kQuietPath), button);
    EXPECT_EQ(root.findByPath(otherLink.data(), kQuietPath), other);

    show(toolbar);
    ASSERT_EQ(store("Name", "Bar"), "accepted");
    // The parent named this toolbar as its bar, so its reference follows the new name.
    EXPECT_EQ(value(main, "ToolBarName"), "Bar");
    // Once the parent refers to some other name, a further rename must leave that reference as it
    // is.
    main->setProperty("ToolBarName", "Elsewhere");
    ASSERT_EQ(store("Name", "Bar2"), "accepted");
    EXPECT_EQ(value(main, "ToolBarName"), "Elsewhere");
}

// Cancel gives back the old name "Demo"; only after OK is the new one stored. The second answer()
// call replaces the first for the same message.
TEST_F(ValueRulesTest, RenamingTheApplicationAsksFirst) {
    show(&root);
    messages.answer(msgPropApplicationRename, MessageButtonCancel);
    EXPECT_EQ(store("Name", "Other"), "Demo");
    messages.answer(msgPropApplicationRename, MessageButtonOk);
    EXPECT_EQ(store("Name", "Other"), "accepted");
    EXPECT_EQ(value(&root, "Name"), "Other");
}

// Yes copies each source file to a backup whose last letter is a tilde (Win1.java to Win1.jav~)
// before the name changes; No renames without copies; Cancel keeps the old name. A failed copy
// also keeps the old name and ends the copying: when Win1.java fails, Win1.hpp is not tried.
TEST_F(ValueRulesTest, ModuleNameRenameBacksUpTheSourceOrRefuses) {
    main->setProperty("ModuleName", "Win1");
    FakeFiles& files = host.fakeFiles;
    files.present = {"Win1.java", "Win1.hpp"};
    const struct {
        int answer;
        // The source files whose copy fails in this case. The attempt is still logged, as
        // "target<source", so a failing copy shows up in the expected list.
        std::set<std::string> failing;
        const char* result;
        std::vector<std::string> copies;
    } cases[] = {
        {MessageButtonCancel, {}, "Win1", {}},
        {MessageButtonNo, {}, "accepted", {}},
        {MessageButtonYes, {}, "accepted", {"Win1.jav~<Win1.java", "Win1.hp~<Win1.hpp"}},
        {MessageButtonYes, {"Win1.java"}, "Win1", {"Win1.jav~<Win1.java"}},
        {MessageButtonYes, {"Win1.hpp"}, "Win1", {"Win1.jav~<Win1.java", "Win1.hp~<Win1.hpp"}},
    };
    for (const auto& c : cases) {
        // An accepted case leaves "Win2" behind, so the name is put back for the next one.
        main->setProperty("ModuleName", "Win1");
        files.failing = c.failing;
        files.copies.clear();
        messages.clear();
        messages.answer(msgPropModuleRename, c.answer);
        EXPECT_EQ(store("ModuleName", "Win2"), c.result);
        EXPECT_EQ(files.copies, c.copies);
        EXPECT_EQ(messages.ids(), std::vector<unsigned>{msgPropModuleRename});
        EXPECT_EQ(value(main, "ModuleName"), std::string(c.result) == "accepted" ? "Win2" : "Win1");
    }
}

// Source file names are built from the module name (Win1 gives Win1.java), so separators, drive
// letters and dots are refused with the same message as a bad object name.
TEST_F(ValueRulesTest, ModuleNamesAreIdentifiersOnly) {
    main->setProperty("ModuleName", "Win1");
    for (const char* typed : {"../x", "a/b", "c:\\x", "..", "x.java"}) {
        messages.clear();
        EXPECT_EQ(store("ModuleName", typed), "Win1") << typed;
        EXPECT_EQ(messages.ids(), std::vector<unsigned>{257u});
    }
    // No source file yet: no question; an empty name falls back to the project's.
    EXPECT_EQ(store("ModuleName", ""), "accepted");
    EXPECT_EQ(store("ModuleName", "Default"), "accepted");
}

// The stored value is the link's text, not the text typed; the row turns it back into a name with
// "(w)" for a window or "(d)" for a dialog.
TEST_F(ValueRulesTest, LinksNameWindowsAndDialogsAndAreReused) {
    ASSERT_EQ(store("Opens", "About (d)"), "accepted");
    // Kept so that choosing the same dialog again, after another target and in another case, can
    // be shown to give the same link and not a second one.
    std::string link = value(main, "Opens");
    EXPECT_FALSE(link.empty());
    EXPECT_EQ(row("Opens").format(), "About (d)");
    ASSERT_EQ(store("Opens", "Other (w)"), "accepted");
    EXPECT_EQ(row("Opens").format(), "Other (w)");
    ASSERT_EQ(store("Opens", "about (d)"), "accepted");
    EXPECT_EQ(value(main, "Opens"), link);
    // A text that is not exactly a known name with its suffix empties the property without a
    // refusal: "About" lacks the suffix, and "About (d) x" goes on after it.
    for (const char* typed : {"Nobody (w)", "About", "(none)", "About (d) x"}) {
        store("Opens", typed);
        EXPECT_EQ(value(main, "Opens"), "") << typed;
    }
    // A stored value that leads to no object is displayed as it stands.
    main->setProperty("Opens", "99");
    EXPECT_EQ(row("Opens").format(), "99");
}

// The display text joins the type and the key: "Control" with "f5" gives "Ctrl+F5", while "None"
// or an empty type adds nothing in front. The key's spelling is normalised too, so "DEL" becomes
// "Del" and "a" becomes "A".
TEST_F(ValueRulesTest, AcceleratorTextIsRebuilt) {
    show(button);
    const struct {
        const char* type;
        const char* key;
        const char* text;
    } cases[] = {
        {"Control", "f5", "Ctrl+F5"},
        {"None", "f5", "F5"},
        {"Shift", "DEL", "Shift+Del"},
        {"", "a", "A"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(store("AccelType", c.type), "accepted");
        // Cleared after the type is stored, so that the expected single "invalidate" belongs to
        // the key alone.
        sheet.calls.clear();
        ASSERT_EQ(store("AccelKey", c.key), "accepted");
        EXPECT_EQ(value(button, "AccelText"), c.text) << c.type << " " << c.key;
        EXPECT_EQ(sheet.calls, std::vector<std::string>{"invalidate"});
    }
    // An empty key leaves no accelerator, so the text "A" from the last case must go as well.
    store("AccelKey", "");
    EXPECT_EQ(value(button, "AccelType"), "");
    EXPECT_EQ(value(button, "AccelText"), "");
}

// An event keeps its keyword in value 0 and its target in value 1. InternalObject needs a target,
// so the host is asked for one; an empty answer leaves both old values in place, and the row is
// refreshed to show them again.
TEST_F(ValueRulesTest, EventsWithoutATargetKeepTheirOldResponse) {
    main->setProperty("onClick", "Window");
    main->setProperty("onClick", "3", 1);
    host.chosenTarget.clear();
    EXPECT_EQ(store("onClick", "InternalObject"), "Window");
    EXPECT_EQ(host.eventSetUps, 1);
    EXPECT_EQ(value(main, "onClick", 0), "Window");
    EXPECT_EQ(value(main, "onClick", 1), "3");
    EXPECT_TRUE(host.changes.empty());
    EXPECT_EQ(sheet.calls.back(), "refresh onClick");
    EXPECT_EQ(sheet.ellipsis, 1);

    // With a target chosen, the same store goes through and counts as the only change of the test.
    host.chosenTarget = "5";
    EXPECT_EQ(store("onClick", "InternalObject"), "accepted");
    EXPECT_EQ(value(main, "onClick", 1), "5");
    EXPECT_EQ(host.changes.size(), 1u);
}

// Neither keyword makes the host ask for a target. They differ in the "..." button: OpenFileDlg
// has none, while SourceCode has one as long as a launcher is present.
TEST_F(ValueRulesTest, EventsWithoutTargetsStoreTheKeywordAlone) {
    EXPECT_EQ(store("onClick", "OpenFileDlg"), "accepted");
    EXPECT_EQ(value(main, "onClick"), "OpenFileDlg");
    EXPECT_EQ(sheet.ellipsis, 0);
    EXPECT_EQ(store("onClick", "SourceCode"), "accepted");
    EXPECT_EQ(sheet.ellipsis, 1);
    EXPECT_EQ(host.eventSetUps, 0);
    EXPECT_EQ(host.changes.size(), 2u);
    // Without a dialog to answer it, no button.
    host.launchers.clear();
    EXPECT_EQ(store("onClick", "SourceCode"), "accepted");
    EXPECT_EQ(sheet.ellipsis, 0);
}

// The row shows the linked object's name in place of the keyword. When the link leads nowhere, as
// "42" does, it falls back to the keyword.
TEST_F(ValueRulesTest, WindowResponsesShowTheirTarget) {
    YxCString link = root.addLink(about->path().data());
    main->setProperty("onClick", "WinDlgObject");
    main->setProperty("onClick", link, 1);
    EXPECT_EQ(row("onClick").format(), "About (d)");
    main->setProperty("onClick", "42", 1);
    EXPECT_EQ(row("onClick").format(), "WinDlgObject");
}
