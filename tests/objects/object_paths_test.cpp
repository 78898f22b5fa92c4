// Object paths, link ids and unique names.
#include <memory>

#include "objects/object_instance.h"
#include "objects_test_support.h"

namespace {

// Checks how objects are turned into path text and found again from it, how links store paths
// under ids, and how new object names are numbered. The constructor builds a root with two windows
// and one button, and the tests search it, extend it or link into it. Links are kept in the root's
// "ObjLinks" property, so later calls in a test depend on earlier ones. Failed searches are
// observed through the message recorder of the base fixture.
class ObjectPathsTest : public ObjectsTest {
protected:
    ObjectPathsTest() {
        root.setProperty("Name", YxCString("Main"), 0, 0);
        // "Main" is at index 0 of "Windows" and "MainX" follows at index 1. One name begins with
        // the other, so a comparison of prefixes alone would show up in the searches and renames.
        window = addNamed(root, "Windows", "Main");
        button = addNamed(*window, "Controls", "OK");
        addNamed(root, "Windows", "MainX");
    }

    static ObjectInstance* addNamed(ObjectInstance& parent, const char* container,
                                    const char* name) {
        ObjectInstance* child = new ObjectInstance();
        child->setProperty("Name", YxCString(name), 0, 0);
        // The container owns the child from here on, and the returned pointer is borrowed.
        parent.container(container)->add(child);
        return child;
    }

    // The containers of the whole tree, by name and count, to see that a search changed nothing.
    static std::string shape(const ObjectInstance& object) {
        // The fixture's tree gives "{Windows:{Controls:{}}{}}". A container that a search created
        // by mistake would appear by name, even when empty.
        std::string result = "{";
        for (const ObjectContainer* each : object.containers()) {
            result += text(each->name()) + ":";
            for (const ObjectInstance* child : *each) {
                result += shape(*child);
            }
        }
        return result + "}";
    }

    ObjectInstance root;
    ObjectInstance* window;
    ObjectInstance* button;
};

TEST_F(ObjectPathsTest, PathsNameEveryLevelBelowTheRoot) {
    // The root's own name is left out of the paths below it. Only a root asked for its own path
    // gives its name, in quotes.
    EXPECT_EQ(text(button->path()), "Windows[\"Main\"].Controls[\"OK\"]");
    EXPECT_EQ(text(window->path()), "Windows[\"Main\"]");
    EXPECT_EQ(text(root.path()), "\"Main\"");
}

TEST_F(ObjectPathsTest, FindByPathResolvesPathsAndRootNames) {
    EXPECT_EQ(root.findByPath("Windows[\"Main\"].Controls[\"OK\"]", 1), button);
    // Container names and object names both follow the comparison mode.
    EXPECT_EQ(root.findByPath("windows[\"MAIN\"].controls[\"ok\"]", 1), button);
    EXPECT_EQ(root.findByPath("Windows[\"MainX\"]", 1), root.container("Windows")->at(1));
    EXPECT_EQ(root.findByPath("\"Main\"", 1), &root);
    EXPECT_TRUE(messages.messages().empty());
    // With 1 as the second argument a failed search shows message 112, while the successful ones
    // above left the recorder empty.
    EXPECT_EQ(root.findByPath("\"Other\"", 1), nullptr);
    ASSERT_EQ(messages.ids(), std::vector<unsigned>{112});
    EXPECT_EQ(messages.messages()[0].text, "Object does not exist with the given path: \"Other\"");
    EXPECT_EQ(messages.messages()[0].caption, "Velsant");
    EXPECT_EQ(messages.messages()[0].style, 48u);
}

TEST_F(ObjectPathsTest, ASearchLeavesTheTreeUnchanged) {
    const std::string before = shape(root);
    // The first path fails at a missing container of the root, the second at one level down.
    // Neither lookup may create the container it misses.
    EXPECT_EQ(root.findByPath("Dialogs[\"Main\"]", 0), nullptr);
    EXPECT_EQ(root.findByPath("Windows[\"Main\"].Menus[\"File\"]", 0), nullptr);
    EXPECT_EQ(shape(root), before);
    EXPECT_EQ(root.findContainer("Dialogs", 0), nullptr);
    EXPECT_EQ(window->findContainer("Menus", 0), nullptr);
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(root.findByPath("Windows[\"Main\"].Menus[\"File\"]", 1), nullptr);
    EXPECT_EQ(messages.messages().at(0).text,
              "Object does not exist with the given path: Windows[\"Main\"].Menus[\"File\"]");
}

TEST_F(ObjectPathsTest, MalformedSegments) {
    struct Case {
        const char* path;
        bool found;  // the button, else null
    } cases[] = {
        {"Windows[\"Main\"].junk.Controls[\"OK\"]", true},  // a segment without brackets
        {"[\"Main\"].Controls[\"OK\"]", false},             // "[" first: skipped, OK not at root
        {"Windows[\"Main\"].Controls[]", false},            // "]" right after "["
        {"Windows[\"Main\"].Controls[\"]", false},          // no room for two quotes
        {"Windows]x[\"Main\"]", false},                     // "]" before "["
        {"a[b.c]d", false},                                 // every segment skipped
        {"..", false},
    };
    for (const Case& each : cases) {
        // A skipped segment leaves the search where it was: after "junk" the window is still
        // current, so "Controls" is looked up in it. If nothing but skipped segments is given, the
        // result is null and not the root.
        EXPECT_EQ(root.findByPath(each.path, 0), each.found ? button : nullptr) << each.path;
    }
}

TEST_F(ObjectPathsTest, ANameWithAPeriodCannotBeFound) {
    ObjectInstance* dotted = addNamed(root, "Windows", "a.b");
    EXPECT_EQ(text(dotted->path()), "Windows[\"a.b\"]");
    // The period inside the quotes also ends a segment, so path() gives a text here that
    // findByPath() does not resolve.
    EXPECT_EQ(root.findByPath("Windows[\"a.b\"]", 0), nullptr);
}

TEST_F(ObjectPathsTest, LinksGiveIdsOnceAndResolve) {
    EXPECT_EQ(text(root.linkPath("1")), "");
    EXPECT_EQ(text(root.addLink("Windows[\"Main\"]")), "1");
    EXPECT_EQ(text(root.addLink("Windows[\"Main\"].Controls[\"OK\"]")), "2");
    // The path is already linked under another spelling, so its id 1 is returned and the next new
    // path gets 3.
    EXPECT_EQ(text(root.addLink("windows[\"main\"]")), "1");
    EXPECT_EQ(text(root.addLink("Windows[\"MainX\"]")), "3");
    // Value 0 of "ObjLinks" is the next id to give out: 4 after three links.
    EXPECT_EQ(text(root.getProperty("ObjLinks", 0, 0)), "4");
    EXPECT_EQ(text(root.linkPath("2")), "Windows[\"Main\"].Controls[\"OK\"]");
    EXPECT_EQ(text(root.linkPath("9")), "");

    // A bare id is first turned into its stored path and then searched. An unknown id becomes an
    // empty path, which is why the message below ends without one.
    EXPECT_EQ(root.findByPath("2", 0), button);
    EXPECT_EQ(root.findByPath("9", 1), nullptr);
    ASSERT_EQ(messages.ids(), std::vector<unsigned>{112});
    EXPECT_EQ(messages.messages()[0].text, "Object does not exist with the given path: ");
}

TEST_F(ObjectPathsTest, ACounterThatIsNotANumberGivesIdZero) {
    root.setProperty("ObjLinks", YxCString("x"), 0, 0);
    // "x" reads as the number 0, so the link is stored as "0:" and its path at index 1. The
    // counter then moves on to 1, which repairs it for the next link.
    EXPECT_EQ(text(root.addLink("Windows[\"Main\"]")), "0");
    EXPECT_EQ(text(root.getProperty("ObjLinks", 1, 0)), "0:Windows[\"Main\"]");
    EXPECT_EQ(text(root.getProperty("ObjLinks", 0, 0)), "1");
}

TEST_F(ObjectPathsTest, RenamingLinksFollowsTheObjectAndItsChildrenOnly) {
    root.addLink("Windows[\"Main\"]");
    root.addLink("Windows[\"Main\"].Controls[\"OK\"]");
    root.addLink("Windows[\"MainX\"]");
    root.addLink("windows[\"main\"].Controls[\"Cancel\"]");
    // Link 1 matches whole and link 2 continues after the match, so its tail is kept. Link 3
    // differs at the closing quote and stays unchanged.
    root.renameLinks("Windows[\"Main\"]", "Windows[\"Main2\"]");
    EXPECT_EQ(text(root.linkPath("1")), "Windows[\"Main2\"]");
    EXPECT_EQ(text(root.linkPath("2")), "Windows[\"Main2\"].Controls[\"OK\"]");
    EXPECT_EQ(text(root.linkPath("3")), "Windows[\"MainX\"]");
    // Renaming compares exactly, whatever the comparison mode.
    EXPECT_EQ(text(root.linkPath("4")), "windows[\"main\"].Controls[\"Cancel\"]");
}

TEST_F(ObjectPathsTest, UniqueNamesCountPastTheHighestNumberOfTheExactPrefix) {
    ObjectInstance form;
    ObjectContainer* controls = form.container("Controls");
    EXPECT_EQ(text(uniqueObjectName(*controls, "Button")), "Button1");
    for (const char* name : {"Button1", "Button3", "button7", "ButtonX", "Button"}) {
        addNamed(form, "Controls", name);
    }
    // Only "Button1" and "Button3" count, so the next number is 4. "button7" differs in case from
    // the prefix, and "ButtonX" and "Button" carry no number.
    EXPECT_EQ(text(uniqueObjectName(*controls, "Button")), "Button4");
    addNamed(form, "Controls", "Button99999999999");
    // The number is too large for a signed 32-bit value and is held at 2147483647. The next one,
    // 2147483648, must therefore be formed without signed overflow.
    EXPECT_EQ(text(uniqueObjectName(*controls, "Button")), "Button2147483648");
}

}  // namespace
