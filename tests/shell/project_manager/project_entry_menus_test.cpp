// Which commands the project tree's pop-up menus offer, by entry, on the home directory's
// object types with stand-in actions bound.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/yxstring.h"
#include "objects/object_container.h"
#include "objects/object_definition.h"
#include "objects/object_instance.h"
#include "shell/project_manager/project_entry_menus.h"
#include "tests/shell/project_manager/home_types_test.h"

namespace {

// Checks which commands a project tree entry's menu lists and which of them are enabled. The
// fixture loads the object types, binds this function as the action for three names, and builds a
// project with one window holding one button. The tests walk from the root entry down to the
// entries they need and pass each to entryMenuStates, with or without a held object. Commands stay
// in the menu when they do not apply and are only disabled, so order and state are checked
// separately.
int standIn(void*, ObjectInstance*, int) {
    return 1;
}
// There is a design action for windows only, and a test action for windows and the application.
// The expected design and test columns below follow from this.
const ObjectActionEntry kActions[] = {
    {"_WindowDesign", standIn},
    {"_WindowTest", standIn},
    {"_ApplicationTest", standIn},
};

using States = std::map<int, bool>;

// A map gives lookup by command but loses the order and any duplicates, which is why commandsOf is
// compared as well.
States asMap(const std::vector<MenuItemState>& items) {
    States states;
    for (const MenuItemState& item : items)
        states[item.command] = item.enabled;
    return states;
}

std::vector<int> commandsOf(const std::vector<MenuItemState>& items) {
    std::vector<int> commands;
    for (const MenuItemState& item : items)
        commands.push_back(item.command);
    return commands;
}

class ProjectEntryMenusTest : public HomeTypesTest {
protected:
    void SetUp() override {
        HomeTypesTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the project would be built with no object types loaded.
        if (HasFatalFailure())
            return;
        bindObjectActions(kActions, 3);
        project_ = std::make_unique<ObjectInstance>("Application");
        window_ = project_->container("Windows")->addNew("Window", "Main");
        window_->container("Controls")->addNew("Button", "Ok");
        ASSERT_TRUE(makeRootEntry(project_.get(), root_));
    }
    void TearDown() override {
        // The project goes first, while the definitions its objects were made from are still
        // loaded; the base TearDown clears them.
        project_.reset();
        HomeTypesTest::TearDown();
    }

    std::unique_ptr<ObjectInstance> project_;
    ObjectInstance* window_ = nullptr;
    ProjectEntry root_;
};

TEST_F(ProjectEntryMenusTest, ObjectEntriesOfferWhatTheirTypeCanDo) {
    const ProjectEntry windows = entryNamed(rootContainerEntries(root_), "Windows");
    const ProjectEntry window = entryNamed(childEntries(windows), "Main");
    const ProjectEntry controls = entryNamed(childEntries(window), "Controls");
    const ProjectEntry button = entryNamed(childEntries(controls), "Ok");
    // A copy of the button's entry that differs only in having no definition, so the two cases can
    // be compared directly.
    ProjectEntry unknown = button;
    unknown.definition = nullptr;

    // Columns: cut, copy, delete, design, test, edit source, add to library, save as file.
    const struct {
        const char* what;
        ProjectEntry entry;
        // Five flags cover the eight columns: cut also stands for copy and delete, and storable
        // for both add to library and save as file.
        bool cut, design, test, source, storable;
    } cases[] = {
        {"the project", root_, false, false, true, true, true},
        {"a window", window, true, true, true, true, true},
        {"a button: no actions, no file of its own", button, true, false, false, false, false},
        {"an object of no known type", unknown, true, false, false, false, false},
    };
    for (const auto& c : cases) {
        const std::vector<MenuItemState> items = entryMenuStates(c.entry, nullptr);
        // The same twelve commands in the same order are expected for every case, even for the
        // entry without a type.
        EXPECT_EQ(commandsOf(items), (std::vector<int>{595, 596, 598, 214, 215, 627, 324, 218,
                                                       619, 620, 621, 110}))
            << c.what;
        const States s = asMap(items);
        EXPECT_EQ(s.at(595), c.cut) << c.what;
        EXPECT_EQ(s.at(596), c.cut) << c.what;
        EXPECT_EQ(s.at(598), c.cut) << c.what;
        EXPECT_EQ(s.at(214), c.design) << c.what;
        EXPECT_EQ(s.at(215), c.test) << c.what;
        EXPECT_EQ(s.at(627), c.source) << c.what;
        EXPECT_EQ(s.at(324), c.storable) << c.what;
        EXPECT_EQ(s.at(218), c.storable) << c.what;
        for (int always : {619, 620, 621, 110})
            EXPECT_TRUE(s.at(always)) << c.what << " " << always;
    }
}

TEST_F(ProjectEntryMenusTest, ContainerEntriesOfferNewImportAndAFittingPaste) {
    const ProjectEntry windows = entryNamed(rootContainerEntries(root_), "Windows");
    const ProjectEntry controls =
        entryNamed(childEntries(entryNamed(childEntries(windows), "Main")), "Controls");
    // These stand for the held object and need no more than a type: a window fits in Windows, a
    // button in Controls.
    ObjectInstance windowClip("Window");
    ObjectInstance buttonClip("Button");

    const struct {
        const char* what;
        ProjectEntry entry;
        ObjectInstance* clipboard;
        bool import, paste;
    } cases[] = {
        {"windows, a window held", windows, &windowClip, true, true},
        {"windows, a button held", windows, &buttonClip, true, false},
        {"windows, nothing held", windows, nullptr, true, false},
        {"controls: their first type has no file of its own", controls, &buttonClip, false, true},
    };
    // Paste depends on both the container and the held object, and is off when nothing is held.
    // Import depends on the container alone: it stays on for Windows in all three of its cases.
    for (const auto& c : cases) {
        const std::vector<MenuItemState> items = entryMenuStates(c.entry, c.clipboard);
        EXPECT_EQ(commandsOf(items), (std::vector<int>{212, 217, 597, 621, 110})) << c.what;
        const States s = asMap(items);
        // New is offered whatever is held, including nothing.
        EXPECT_TRUE(s.at(212)) << c.what;
        EXPECT_EQ(s.at(217), c.import) << c.what;
        EXPECT_EQ(s.at(597), c.paste) << c.what;
    }
}

}  // namespace
