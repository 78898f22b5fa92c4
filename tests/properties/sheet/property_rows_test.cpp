// The rows of one object and the sheet's per-property rules: pages, completion, choices.
#include "sheet_fixture.h"

namespace {

// Defines just Window and Button. The application, dialog, menus and menu items of the fixture's
// tree have no definition here and serve as things to choose from.
std::vector<TypeDefinitionFixture> projectTypes() {
    return {
        {"Window",
         {{"Name", 16},
          {"Hidden", 0, {}, {"h1", "h2"}, 0},
          {"Secret", 12},
          {"Visible", 5, {}, {"Y"}},
          {"Layout", 4, {"Left", "Right"}, {"0"}},
          {"onClick",
           100,
           {"WinDlgObject - open", "Quit - stop", "nodash", "Beep - beep Y"},
           {"x", "y"}},
          {"MenuItem", 19},
          {"Opens", 21},
          {"Part", 20, {"Parts"}}}},
        {"Button", {{"Name", 16}, {"MenuItem", 19}, {"Part", 20, {"Parts"}}}},
    };
}

}  // namespace

// Builds a small project: one window with a button and two menus, plus a dialog beside it. The
// tests show the window or the button and ask the adapter about its properties.
class PropertyRowsTest : public PropertySheetTest {
protected:
    void SetUp() override {
        PropertySheetTest::SetUp();
        define(projectTypes());
        root.setProperty("isA", "Application");
        root.setProperty("Name", "Demo");
        host.root = &root;
        main = add(root, "Windows", "Window", "Main");
        add(root, "Dialogs", "Dialog", "About");
        button = add(*main, "Controls", "Button", "OK");
        for (const char* menuName : {"MainMenu", "EditMenu"}) {
            ObjectInstance* menu = add(*main, "Menus", "Menu", menuName);
            // Both menus get the same four items, prefixed with the menu's name to keep them
            // apart. The item types 1, 0 and 2 matter to the choices: those of type 1 are offered.
            const struct {
                const char* name;
                const char* type;
            } items[] = {{"Open", "1"}, {"Sep", "0"}, {"Popup", "2"}, {"Close", "1"}};
            for (const auto& item : items) {
                add(*menu, "MenuItems", "MenuItem", (std::string(menuName) + item.name).c_str())
                    ->setProperty("MenuItemType", item.type);
            }
        }
    }

    ObjectInstance root;
    ObjectInstance* main = nullptr;
    ObjectInstance* button = nullptr;
};

TEST_F(PropertyRowsTest, RowsFollowTheDefinitionAndCompleteTheObject) {
    ObjectPropertyList& list = show(main);
    std::vector<std::string> names;
    for (const auto& r : list.rows())
        names.push_back(r->name());
    // Secret, of kind 12, gets no row and is not added to the object. Hidden keeps its row
    // although its listed flag is 0, since that flag affects the page.
    EXPECT_EQ(names, (std::vector<std::string>{"Name", "Hidden", "Visible", "Layout", "onClick",
                                               "MenuItem", "Opens", "Part"}));
    EXPECT_EQ(main->findProperty("Secret"), nullptr);
    // Completion copies the whole list of defaults, so index 1 is filled as well.
    EXPECT_EQ(value(main, "Hidden", 1), "h2");
    EXPECT_EQ(value(main, "Visible"), "Y");
    // An event starts with one empty value, whatever defaults its definition has.
    ASSERT_NE(main->findProperty("onClick"), nullptr);
    EXPECT_EQ(main->findProperty("onClick")->valueCount(), 1u);
    EXPECT_EQ(value(main, "onClick"), "");
    EXPECT_EQ(value(main, "Name"), "Main");
    // Filling in defaults while the rows are built must not be reported as an edit.
    EXPECT_TRUE(host.changes.empty());
}

TEST_F(PropertyRowsTest, AnUndefinedTypeGivesNoRows) {
    ObjectInstance stray;
    stray.setProperty("isA", "Nothing");
    EXPECT_TRUE(show(&stray).rows().empty());
    // Without a definition the lookup still answers, with a page code and a null description, even
    // for a name as common as "Name".
    EXPECT_EQ(sheet.adapter().pageOf("Name", rows.get()), PageUndefinedCode);
    EXPECT_EQ(sheet.adapter().description("Name", rows.get()), nullptr);
}

TEST_F(PropertyRowsTest, PagesByKindAndListedFlag) {
    show(main);
    // A name missing from the definition gives 99, kind 12 gives 3 and an event gives 1. Other
    // rows go to page 0, or to 2 when listed is 0, as for Hidden.
    const struct {
        const char* name;
        int page;
    } cases[] = {{"Missing", 99}, {"Secret", 3}, {"onClick", 1}, {"Name", 0}, {"Hidden", 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(sheet.adapter().pageOf(c.name, rows.get()), c.page) << c.name;
    }
    // The help text is the property name plus " help", as definitionsText() writes it.
    EXPECT_STREQ(sheet.adapter().description("Visible", rows.get()), "Visible help");
    EXPECT_STREQ(sheet.adapter().pageTitle(0), "Properties");
    EXPECT_STREQ(sheet.adapter().pageTitle(1), "Events");
    EXPECT_EQ(sheet.adapter().pageTitle(2), nullptr);
}

TEST_F(PropertyRowsTest, ChoicesByKind) {
    show(main);
    main->container("Parts");
    // Added after show(), so the choices must be read from the tree when asked for, not when the
    // rows are built.
    add(*main, "Parts", "Part", "P1");
    // No value means the row has no list, as for Name. For onClick the WinDlgObject entry expands
    // to the windows and dialogs, marked (w) and (d), "Quit - stop" is cut to its keyword, and
    // "nodash" is dropped. MenuItem gathers the type 1 items of both menus, so Sep and Popup are
    // left out.
    const struct {
        const char* name;
        ChoiceList choices;
    } cases[] = {
        {"Visible", std::vector<std::string>{"True", "False"}},
        {"Layout", std::vector<std::string>{"Left", "Right"}},
        {"Name", std::nullopt},
        {"Opens", std::vector<std::string>{"(none)", "Main (w)", "About (d)"}},
        {"onClick", std::vector<std::string>{"(none)", "Main (w)", "About (d)", "Quit", "Beep"}},
        {"MenuItem", std::vector<std::string>{"(none)", "MainMenuOpen", "MainMenuClose",
                                              "EditMenuOpen", "EditMenuClose"}},
        {"Part", std::vector<std::string>{"(none)", "P1"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sheet.adapter().choices(c.name, rows.get()), c.choices) << c.name;
    }
}

TEST_F(PropertyRowsTest, ChoicesOfAControlSearchItsOwnersAndCreateNothing) {
    show(button);
    // The button has no menus itself, so the search climbs to Main: "(none)" plus two items from
    // each of two menus makes 5.
    EXPECT_EQ(sheet.adapter().choices("MenuItem", rows.get())->size(), 5u);
    // No owner has a "Parts" container: no list, and none is made.
    EXPECT_EQ(sheet.adapter().choices("Part", rows.get()), std::nullopt);
    // Looks up with kExistingContainer because a plain container() call makes the missing
    // container, which would spoil the check.
    EXPECT_EQ(main->findContainer("Parts", kExistingContainer), nullptr);
    EXPECT_EQ(button->findContainer("Parts", kExistingContainer), nullptr);
}
