// What the project tree shows, on the home directory's object types: the root's containers
// (hidden ones too), an object's visible containers, a container's objects, which unopened
// entries can open, the Edit commands by entry, and where the window goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "foundation/yxstring.h"
#include "objects/object_container.h"
#include "objects/object_definition.h"
#include "objects/object_instance.h"
#include "shell/project_manager/project_manager_placement.h"
#include "shell/project_manager/project_tree_entries.h"
#include "tests/shell/project_manager/home_types_test.h"

namespace {

// Builds a small project named Demo with one window and two dialogs. The tests work on the entry
// functions alone, without creating a window.
class ProjectTreeEntriesTest : public HomeTypesTest {
protected:
    void SetUp() override {
        HomeTypesTest::SetUp();
        // A fatal failure inside the base SetUp only returns from that function, so it has to be
        // checked here; otherwise the project would be built without its type definitions.
        if (HasFatalFailure())
            return;
        // Objects take their properties and containers from the definitions in force.
        project_ = std::make_unique<ObjectInstance>("Application");
        project_->setProperty("Name", "Demo");
        main_ = add("Windows", "Window", "MainWindow1");
        add("Dialogs", "Dialog", "About");
        add("Dialogs", "Dialog", "Settings");
    }
    void TearDown() override {
        // The project goes first, because its objects were built from definitions that the base
        // class looks after. main_ is dangling from here on.
        project_.reset();
        HomeTypesTest::TearDown();
    }
    ObjectInstance* add(const char* container, const char* type, const char* name) {
        return project_->container(container)->addNew(type, name);
    }
    static std::vector<std::string> labels(const std::vector<ProjectEntry>& entries) {
        std::vector<std::string> texts;
        for (const ProjectEntry& entry : entries)
            texts.push_back(entry.label);
        return texts;
    }
    // Uses EXPECT because an ASSERT macro returns without a value and does not compile in a
    // function that returns one. Each call builds a new entry for the same project.
    ProjectEntry root() {
        ProjectEntry entry;
        EXPECT_TRUE(makeRootEntry(project_.get(), entry));
        return entry;
    }
    std::unique_ptr<ObjectInstance> project_;
    // Not owned: the window belongs to the project's Windows container.
    ObjectInstance* main_ = nullptr;
};

TEST_F(ProjectTreeEntriesTest, TheRootShowsItsTypesContainersAndTheirObjectsInOrder) {
    const ProjectEntry top = root();
    EXPECT_EQ(top.kind, kEntryRoot);
    EXPECT_EQ(top.label, "Demo");
    EXPECT_EQ(top.image, kImageObject) << "an Application is neither a window nor a dialog";
    EXPECT_EQ(top.container, nullptr);

    const std::vector<ProjectEntry> containers = rootContainerEntries(top);
    ASSERT_EQ(labels(containers), (std::vector<std::string>{"Windows", "Dialogs"}));
    for (const ProjectEntry& entry : containers) {
        EXPECT_EQ(entry.kind, kEntryContainer);
        // A container entry therefore has a non-null object too, so code that needs a real child
        // object must go by the kind and not by this pointer.
        EXPECT_EQ(entry.object, project_.get()) << "a container entry carries its owner";
        EXPECT_EQ(entry.definition, top.definition);
        EXPECT_EQ(entry.image, kImageClosedFolder);
        EXPECT_EQ(entry.secondImage, kImageOpenFolder);
        ASSERT_NE(entry.containerDefinition, nullptr);
    }

    // Index 1 is Dialogs, as the assertion on the labels above has established.
    const std::vector<ProjectEntry> dialogs = childEntries(containers[1]);
    EXPECT_EQ(labels(dialogs), (std::vector<std::string>{"About", "Settings"}));
    for (const ProjectEntry& entry : dialogs) {
        EXPECT_EQ(entry.kind, kEntryDialog);
        EXPECT_EQ(entry.image, kImageDialog);
        EXPECT_EQ(entry.secondImage, kImageNone);
        EXPECT_EQ(entry.container, containers[1].container) << "an object names its holder";
    }
    const std::vector<ProjectEntry> windows = childEntries(containers[0]);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].object, main_);
    EXPECT_EQ(windows[0].kind, kEntryWindow);
    EXPECT_EQ(windows[0].image, kImageWindow);
}

TEST_F(ProjectTreeEntriesTest, HiddenContainersShowOnlyAtTheRoot) {
    ProjectEntry windowAsRoot;
    // Using a window as the root makes its hidden containers visible, which can then be compared
    // with the same window shown as an ordinary entry below.
    ASSERT_TRUE(makeRootEntry(main_, windowAsRoot));
    EXPECT_EQ(windowAsRoot.image, kImageWindow);
    const std::vector<std::string> all = labels(rootContainerEntries(windowAsRoot));
    EXPECT_NE(std::find(all.begin(), all.end(), "Bars"), all.end());

    const ProjectEntry windowEntry = childEntries(entryNamed(rootContainerEntries(root()),
                                                              "Windows"))[0];
    const std::vector<std::string> below = labels(childEntries(windowEntry));
    EXPECT_EQ(below, (std::vector<std::string>{"Controls", "Menus", "ToolBars", "StatusLines",
                                               "Panes"}));
    // Together with the search for Bars this shows that Bars is the one container left out below
    // the root: six at the root, five here.
    EXPECT_EQ(all.size(), below.size() + 1);
}

TEST_F(ProjectTreeEntriesTest, MissingContainersAreMadeAndUnknownTypesHaveNoTree) {
    // Made without a type and given isA afterwards, so this object, unlike the fixture's project,
    // starts without the containers of an Application.
    ObjectInstance bare;
    bare.setProperty("isA", "Application");
    bare.setProperty("Name", "Bare");
    ProjectEntry top;
    ASSERT_TRUE(makeRootEntry(&bare, top));
    const std::vector<ProjectEntry> containers = rootContainerEntries(top);
    ASSERT_EQ(containers.size(), 2u);
    // This lookup finds existing containers and makes none, so a match proves that
    // rootContainerEntries created the container and attached it to the object.
    EXPECT_EQ(bare.findContainer("Dialogs", kExistingContainer), containers[1].container);

    ObjectInstance unknown;
    unknown.setProperty("isA", "NoSuchType");
    ProjectEntry none;
    EXPECT_FALSE(makeRootEntry(&unknown, none));
    EXPECT_FALSE(makeRootEntry(nullptr, none));
}

TEST_F(ProjectTreeEntriesTest, OnlyEntriesWithSomethingToShowCanOpen) {
    ObjectInstance* odd = add("Windows", "Window", "Odd");
    // The type is changed after creation: the object still sits in the Windows container, but no
    // definition matches it any more, so it has no kind of its own and nothing to open.
    odd->setProperty("isA", "NoSuchType");
    // The button has to be added before the entries are listed, because it is what makes Controls
    // a container with something in it, while Menus stays empty.
    ObjectInstance* button = main_->container("Controls")->addNew("Button", "Button1");
    const std::vector<ProjectEntry> top = rootContainerEntries(root());
    const ProjectEntry windows = entryNamed(top, "Windows");
    const std::vector<ProjectEntry> objects = childEntries(windows);
    ASSERT_EQ(objects.size(), 2u);
    const ProjectEntry controls = entryNamed(childEntries(objects[0]), "Controls");
    const ProjectEntry menus = entryNamed(childEntries(objects[0]), "Menus");
    const ProjectEntry buttonEntry = childEntries(controls)[0];
    EXPECT_EQ(buttonEntry.object, button);

    const struct {
        const char* what;
        ProjectEntry entry;
        bool opens;
    } cases[] = {
        {"a container with objects", windows, true},
        {"an empty container", menus, false},
        {"a window, whose type has visible containers", objects[0], true},
        {"an object of no known type", objects[1], false},
        {"a button, whose type has no containers", buttonEntry, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(entryMayHaveChildren(c.entry), c.opens) << c.what;
    EXPECT_EQ(objects[1].kind, kEntryOther) << "the kind follows isA";
    EXPECT_TRUE(childEntries(objects[1]).empty());
}

TEST_F(ProjectTreeEntriesTest, TheEditCommandsFollowTheEntryAndTheClipboard) {
    const std::vector<ProjectEntry> top = rootContainerEntries(root());
    const ProjectEntry dialogs = entryNamed(top, "Dialogs");
    const ProjectEntry window = childEntries(entryNamed(top, "Windows"))[0];
    // Only the type matters for Paste: a Dialog fits the Dialogs container and a Window does not.
    ObjectInstance dialogClip("Dialog");
    ObjectInstance windowClip("Window");
    const ProjectEntry rootEntry = root();

    using States = std::vector<EditCommandState>;
    const struct {
        const char* what;
        const ProjectEntry* entry;
        ObjectInstance* clipboard;
        bool cut, copy, paste;
    } cases[] = {
        {"root", &rootEntry, &dialogClip, false, true, false},
        {"container, fitting clipboard", &dialogs, &dialogClip, false, false, true},
        {"container, other type", &dialogs, &windowClip, false, false, false},
        {"container, empty clipboard", &dialogs, nullptr, false, false, false},
        {"window", &window, &windowClip, true, true, false},
    };
    for (const auto& c : cases) {
        const States states = editCommandStates(c.entry, c.clipboard);
        ASSERT_EQ(states.size(), 5u) << c.what;
        for (const EditCommandState& state : states) {
            // Delete follows the same rule as Cut, and Undo is disabled throughout. The last
            // branch expects the opposite of the actual state, so a command outside these five can
            // never match and fails the test.
            const bool expected = state.command == kCommandUndo      ? false
                                  : state.command == kCommandCut     ? c.cut
                                  : state.command == kCommandDelete  ? c.cut
                                  : state.command == kCommandCopy    ? c.copy
                                  : state.command == kCommandPaste   ? c.paste
                                                                     : !state.enabled;
            EXPECT_EQ(state.enabled, expected) << c.what << " command " << state.command;
        }
    }
    // No entry gives an empty list, not five disabled commands.
    EXPECT_TRUE(editCommandStates(nullptr, nullptr).empty());
}

TEST(ProjectManagerPlacement, StoredLayoutAndCornerCases) {
    // The window is 200 by 300 and the screen passed below is 800 by 600, so the right-hand
    // corners start at 800 - 200 = 600 and the bottom ones at 600 - 300 = 300. Layouts 1 and 3 are
    // at the top, 2 and 3 on the right.
    const WindowRect current{100, 100, 200, 300};
    // A stored position wins unless useLayout is set or it is incomplete, as "10 20" is; then the
    // corner applies with the current size. A coordinate off the screen becomes 0 on its own: "801
    // 599" keeps its top of 599 and loses only the left. MAX and MIN give the same rectangle
    // whatever the layout arguments say.
    const struct {
        const char* stored;
        bool useLayout;
        int layout;
        WindowShow show;
        WindowRect rect;
    } cases[] = {
        {"", false, 0, WindowShow::Normal, {0, 300, 200, 300}},
        {"", false, 1, WindowShow::Normal, {0, 0, 200, 300}},
        {"", false, 2, WindowShow::Normal, {600, 300, 200, 300}},
        {"", false, 3, WindowShow::Normal, {600, 0, 200, 300}},
        {"10 20 150 250", false, 0, WindowShow::Normal, {10, 20, 150, 250}},
        {"10 20 150 250", true, 3, WindowShow::Normal, {600, 0, 200, 300}},
        {"-40 900 150 250", false, 0, WindowShow::Normal, {0, 0, 150, 250}},
        {"801 599 150 250", false, 0, WindowShow::Normal, {0, 599, 150, 250}},
        {"10 20", false, 2, WindowShow::Normal, {600, 300, 200, 300}},
        {"MAX", true, 0, WindowShow::Maximized, {0, 0, 201, 300}},
        {"MIN", false, 2, WindowShow::Minimized, {0, 0, 201, 300}},
    };
    for (const auto& c : cases) {
        const WindowPlacement placement =
            projectManagerPlacement(c.stored, c.useLayout, c.layout, current, 800, 600);
        EXPECT_EQ(placement.show, c.show) << c.stored << " layout " << c.layout;
        EXPECT_EQ(placement.rect, c.rect) << c.stored << " layout " << c.layout;
    }
}

}  // namespace
