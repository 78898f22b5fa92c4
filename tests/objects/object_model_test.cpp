// Objects, property values and containers: what reads create, how names compare, construction
// from definitions, copies and deletion.
#include <memory>
#include <string>
#include <vector>

#include "objects/object_instance.h"
#include "objects_test_support.h"
#include "text_form.h"

namespace {

// Builds small object trees in memory and checks what reads, writes, copies and removals leave
// behind in their properties and containers. Roots are locals or members, while child objects are
// made with new and handed to a container, which then owns them. Definitions reach the typed
// constructor as hand-built text that goes through readObjectDefinitions. Names compare without
// case unless a test switches the mode, and the base fixture restores the mode afterwards.
class ObjectModelTest : public ObjectsTest {};

TEST_F(ObjectModelTest, ReadingAnAbsentPropertyGivesEmptyTextAndCreatesNothing) {
    ObjectInstance object;
    // The reads come first, so the null lookup and the count of 0 below show that none of them
    // inserted an entry. The numeric reads turn the missing text into 0.
    EXPECT_EQ(text(object.getProperty("Text", 0, 0)), "");
    EXPECT_EQ(object.getIntProperty("Text", 0), 0);
    EXPECT_EQ(object.getLongProperty("Text", 0), 0);
    EXPECT_EQ(object.findProperty("Text"), nullptr);
    EXPECT_EQ(object.properties().count(), 0u);
}

TEST_F(ObjectModelTest, ReadingBeyondTheValuesLengthensTheProperty) {
    ObjectInstance object;
    object.setProperty("Text", YxCString("one"), 0, 0);
    // A read can change an existing property, though it does not create an absent one: asking for
    // index 3 when one value exists adds empty values at 1 to 3, which makes four.
    EXPECT_EQ(text(object.getProperty("Text", 3, 0)), "");
    PropertyValue* property = object.findProperty("Text");
    ASSERT_NE(property, nullptr);
    ASSERT_EQ(property->valueCount(), 4u);
    EXPECT_EQ(text(property->values()[0]), "one");
    for (unsigned i = 1; i < 4; ++i) {
        EXPECT_EQ(property->values()[i].length(), 0u);
    }
}

TEST_F(ObjectModelTest, SettingAValueBeyondTheEndOfANewPropertyFillsWithEmptyValues) {
    ObjectInstance object;
    // Writing index 2 of a property that did not exist makes three values, with indexes 0 and 1
    // filled in as empty text.
    object.setProperty("Items", YxCString("third"), 2, 1);
    PropertyValue* property = object.findProperty("Items");
    ASSERT_NE(property, nullptr);
    ASSERT_EQ(property->valueCount(), 3u);
    EXPECT_EQ(text(property->values()[0]), "");
    EXPECT_EQ(text(property->values()[1]), "");
    EXPECT_EQ(text(property->values()[2]), "third");
}

// A list of values of every length from none to several, whether its one value is held in the
// list or its values in an array: grown value by value, copied, assigned over lists of every
// other length, shrunk and grown again, and given one of its own values while it grows.
TEST_F(ObjectModelTest, ValueListsKeepTheirValuesThroughGrowthCopiesAndShrinking) {
    // The values are numbered, so that a lost, repeated or misplaced one shows: listOf(3) holds
    // "value 0", "value 1" and "value 2".
    auto listOf = [](size_t count) {
        PropertyValues values;
        for (size_t i = 0; i < count; ++i)
            values.push_back(YxCString(("value " + std::to_string(i)).c_str()));
        return values;
    };
    auto texts = [](const PropertyValues& values) {
        std::vector<std::string> all;
        for (const YxCString& each : values)
            all.push_back(text(each));
        return all;
    };
    for (size_t count = 0; count <= 5; ++count) {
        // Held const to the end of the round, where it is compared again. Copies share string data
        // with it, so a change made through a copy could otherwise show up here.
        const PropertyValues values = listOf(count);
        const std::vector<std::string> expected = texts(values);
        ASSERT_EQ(values.size(), count);
        ASSERT_EQ(expected.size(), count);

        const PropertyValues copy(values);
        EXPECT_EQ(texts(copy), expected);
        if (count > 0) {
            EXPECT_EQ(copy[0].data(), values[0].data()) << "a copy shares the strings";
        }
        // Six lengths assigned over six lengths cover growing, shrinking and equal sizes,
        // including the switch between one value held in the list and values held in an array.
        for (size_t other = 0; other <= 5; ++other) {
            PropertyValues target = listOf(other);
            target = values;
            EXPECT_EQ(texts(target), expected) << count << " over " << other;
            // Self-assignment must not release the old values before they have been read.
            target = target;
            EXPECT_EQ(texts(target), expected);
            // The places that the list gave up hold no values of the list it was.
            target.resize(count + 5);
            // For example, 2 values over 5 leave places 2 to 4 free, which once held "value 2" to
            // "value 4". After the resize to 7, places 2 to 6 must read as empty.
            for (size_t i = count; i < count + 5; ++i)
                EXPECT_EQ(text(target[i]), "") << count << " over " << other;
        }

        PropertyValues changed = values;
        // Grows by two places and shrinks back, which must leave the first count values as they
        // were.
        changed.resize(count + 2);
        EXPECT_EQ(text(changed[count + 1]), "");
        changed.resize(count);
        EXPECT_EQ(texts(changed), expected);
        if (count > 0) {
            // Its own value, given while the list grows out of its place.
            changed.push_back(changed[0]);
            EXPECT_EQ(text(changed.back()), "value 0");
            // The list has count + 1 values here, so two removals leave count - 1 and the resize
            // adds back one place. With count 1 that place once held "value 0" and must now be
            // empty.
            changed.pop_back();
            changed.pop_back();
            changed.resize(count);
            EXPECT_EQ(text(changed.back()), "") << "a removed value does not come back";
        }
        changed.clear();
        EXPECT_TRUE(changed.empty());
        // Clearing has to forget the texts too: places 0 and 1 held "value 0" and "value 1" in the
        // longer lists, yet come back empty.
        changed.resize(2);
        EXPECT_EQ(text(changed[0]), "");
        EXPECT_EQ(text(changed[1]), "");
        EXPECT_EQ(texts(values), expected) << "the copied list is unchanged";
    }
}

TEST_F(ObjectModelTest, NamesCompareUnderTheComparisonModeInOneBucket) {
    ObjectInstance object;
    object.setProperty("Name", YxCString("Main"), 0, 0);
    // Both spellings must fall in the same bucket, since a lookup that ignores case would
    // otherwise search the wrong one and miss the entry.
    EXPECT_EQ(PropertyTable::bucketOf(YxCString("name")),
              PropertyTable::bucketOf(YxCString("NAME")));
    EXPECT_EQ(object.findProperty("name"), object.findProperty("Name"));
    EXPECT_EQ(object.findProperty("nAmE"), object.findProperty("Name"));
    // Only the whole name: neither a part of it nor a longer one.
    EXPECT_EQ(object.findProperty("Nam"), nullptr);
    EXPECT_EQ(object.findProperty("Names"), nullptr);
    EXPECT_EQ(object.findProperty(""), nullptr);
    // A write under another spelling replaces the value of the existing entry, so the count stays
    // at 1.
    object.setProperty("NAME", YxCString("Other"), 0, 0);
    EXPECT_EQ(object.properties().count(), 1u);
    EXPECT_EQ(text(object.getProperty("Name", 0, 0)), "Other");

    // Mode 1 compares exactly, and it applies to entries stored before the switch. That "Name" is
    // still found shows that the write through "NAME" kept the first spelling.
    setStringCompareMode(1);
    EXPECT_EQ(object.findProperty("name"), nullptr);
    EXPECT_NE(object.findProperty("Name"), nullptr);
}

TEST_F(ObjectModelTest, IntegerPropertiesReadLikeAtoi) {
    struct Case {
        const char* stored;
        int expected;
    } cases[] = {{"12abc", 12}, {" 7", 7}, {"abc", 0}, {"", 0}, {"-40", -40}};
    // Leading spaces are skipped and reading stops at the first character that is no digit, so
    // "12abc" gives 12. Text without a leading number gives 0 and no error.
    for (const Case& each : cases) {
        ObjectInstance object;
        object.setProperty("Value", YxCString(each.stored), 0, 0);
        EXPECT_EQ(object.getIntProperty("Value", 0), each.expected) << each.stored;
        EXPECT_EQ(object.getLongProperty("Value", 0), each.expected) << each.stored;
    }
    ObjectInstance object;
    // Numbers are stored as decimal text. Writing "Left" at index 1 also creates an empty value at
    // index 0, hence the two values expected below.
    object.setIntProperty("Left", -12, 1);
    object.setLongProperty("Width", 2147483647L, 0);
    EXPECT_EQ(text(object.getProperty("Left", 1, 0)), "-12");
    EXPECT_EQ(object.findProperty("Left")->valueCount(), 2u);
    EXPECT_EQ(text(object.getProperty("Width", 0, 0)), "2147483647");
}

TEST_F(ObjectModelTest, ConstructionFromATypeFollowsItsDefinition) {
    TypeFixture window;
    window.typeName = "Window";
    // "Controls" and "controls" are the same name while case is ignored, so three container
    // records make two containers and the first spelling stays.
    window.containers = {{"Controls", {"Button"}}, {"Menus", {}}, {"controls", {}}};
    // Repeated property names are treated differently from containers: both "Name" records are
    // added, which makes six entries. A record without defaults still gets one value. Under kind
    // 100, "OnClick" drops its default "x" and has no values, while "OnClose", which has no
    // default, has one.
    window.properties = {{"isA", {"Window"}, 0, {}},   {"Name", {}, 0, {}},
                         {"Items", {"a", "b"}, 4, {}}, {"OnClick", {"x"}, 100, {}},
                         {"OnClose", {}, 100, {}},     {"Name", {"again"}, 0, {}}};
    ASSERT_EQ(readObjectDefinitions(objdefsText({window})), 1);

    // The type was defined as "Window", so finding it here also depends on the mode that ignores
    // case.
    ObjectInstance object("window");
    ASSERT_EQ(object.containerCount(), 2u);
    EXPECT_EQ(text(object.containerAt(0)->name()), "Controls");
    EXPECT_EQ(text(object.containerAt(1)->name()), "Menus");
    EXPECT_EQ(object.containerAt(0)->owner(), &object);
    EXPECT_EQ(object.properties().count(), 6u);
    EXPECT_EQ(text(object.getProperty("isA", 0, 0)), "Window");
    EXPECT_EQ(object.findProperty("Name")->valueCount(), 1u);
    EXPECT_EQ(object.findProperty("Items")->valueCount(), 2u);
    EXPECT_EQ(object.findProperty("OnClick")->valueCount(), 0u);
    EXPECT_EQ(object.findProperty("OnClose")->valueCount(), 1u);

    // A type name without a definition is no error and gives an object with no properties and no
    // containers.
    ObjectInstance unknown("NoSuchType");
    EXPECT_EQ(unknown.properties().count(), 0u);
    EXPECT_EQ(unknown.containerCount(), 0u);
}

TEST_F(ObjectModelTest, FindContainerCreatesOnlyWhenAsked) {
    ObjectInstance object;
    // The second argument 0 asks for a search only. The call to container() below creates what it
    // does not find.
    EXPECT_EQ(object.findContainer("Controls", 0), nullptr);
    EXPECT_EQ(object.containerCount(), 0u);
    ObjectContainer* created = object.container("Controls");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->owner(), &object);
    // A second request under another spelling returns the existing container and adds none.
    EXPECT_EQ(object.container("CONTROLS"), created);
    EXPECT_EQ(object.containerCount(), 1u);
}

TEST_F(ObjectModelTest, ReorderPutsTheListedObjectsFirstAndKeepsTheRest) {
    struct Case {
        std::vector<int> order;  // indexes of the five objects; -1 is an object of another list
        std::vector<int> expected;
    } cases[] = {
        {{4, 3, 2, 1, 0}, {4, 3, 2, 1, 0}},
        {{2, 0}, {2, 0, 1, 3, 4}},
        {{}, {0, 1, 2, 3, 4}},
        {{1, 1, -1, 3}, {1, 3, 0, 2, 4}},
    };
    for (const Case& c : cases) {
        ObjectInstance root;
        ObjectContainer* list = root.container("Controls");
        std::vector<ObjectInstance*> made;
        for (int i = 0; i < 5; ++i) {
            made.push_back(new ObjectInstance());
            // The list takes ownership, so the test deletes none of the five objects itself.
            list->add(made.back());
        }
        // Lives on the stack and belongs to no list, so reorder must skip it: a list that took it
        // in would own an object it cannot delete.
        ObjectInstance stranger;
        std::vector<ObjectInstance*> order;
        for (int index : c.order) {
            order.push_back(index < 0 ? &stranger : made[index]);
        }
        // In the last case, 1 is placed once although listed twice, the stranger is passed over
        // and 3 follows. The unlisted 0, 2 and 4 keep their old order behind them, giving 1, 3, 0,
        // 2, 4.
        list->reorder(order);
        ASSERT_EQ(5u, list->count());
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(made[c.expected[i]], list->at(unsigned(i))) << i;
        }
    }
}

TEST_F(ObjectModelTest, ContainersFindAddAndRemoveTheirObjects) {
    ObjectInstance root;
    ObjectContainer* windows = root.container("Windows");
    ObjectInstance* first = new ObjectInstance();
    first->setProperty("Name", YxCString("Main"), 0, 0);
    ObjectInstance* second = new ObjectInstance();
    second->setProperty("Name", YxCString("main"), 0, 0);
    windows->add(first);
    windows->add(second);
    EXPECT_EQ(first->owner(), windows);
    EXPECT_EQ(first->parentObject(), &root);
    // Both objects match while case is ignored, and the earlier one in the list wins.
    EXPECT_EQ(windows->findByName("MAIN"), first);
    EXPECT_EQ(windows->findByName("Other"), nullptr);

    ObjectInstance stranger;
    // An object that is not in the list is neither removed nor destroyed. Destroying this one
    // would delete a local variable.
    windows->removeAndDestroy(&stranger);
    EXPECT_EQ(windows->count(), 2u);
    // The pointer first dangles from here on, so only second is used below.
    windows->removeAndDestroy(first);
    ASSERT_EQ(windows->count(), 1u);
    EXPECT_EQ(windows->at(0), second);
    EXPECT_EQ(root.parentObject(), nullptr);
}

TEST_F(ObjectModelTest, IdentityComparisons) {
    // Elements of one array have a defined address order, which the expected results follow.
    // compareTo gives 1 from the later element to the earlier one, and 0 both for the reverse and
    // for an object with itself, so 0 does not mean equal.
    ObjectInstance objects[2];
    EXPECT_EQ(objects[0].isEqual(&objects[0]), 1);
    EXPECT_EQ(objects[0].isEqual(&objects[1]), 0);
    EXPECT_EQ(objects[1].compareTo(&objects[0]), 1);
    EXPECT_EQ(objects[0].compareTo(&objects[1]), 0);
    EXPECT_EQ(objects[0].compareTo(&objects[0]), 0);
}

// A tree of a root, a window "Main" and a button "OK" in it.
struct SmallTree {
    // Owns the whole tree: when it is destroyed, the window and the button go with it, and the two
    // pointers below are only borrowed.
    ObjectInstance root;
    ObjectInstance* window;
    ObjectInstance* button;
    SmallTree() {
        root.setProperty("Name", YxCString("App"), 0, 0);
        window = new ObjectInstance();
        window->setProperty("Name", YxCString("Main"), 0, 0);
        // Written at index 1, so the copy test also covers a property whose first value is empty.
        window->setProperty("Items", YxCString("x"), 1, 0);
        root.container("Windows")->add(window);
        button = new ObjectInstance();
        button->setProperty("Name", YxCString("OK"), 0, 0);
        window->container("Controls")->add(button);
    }
};

TEST_F(ObjectModelTest, ACopyIsDeepAndOwnsItsSubtree) {
    SmallTree tree;
    // Copies from the window downwards. The root is not copied, and the unique_ptr owns the new
    // subtree.
    std::unique_ptr<ObjectInstance> copy(new ObjectInstance(*tree.window));
    ASSERT_EQ(copy->containerCount(), 1u);
    ObjectContainer* controls = copy->containerAt(0);
    // Owner links must lead to the new objects at both levels. If they were copied as they are,
    // parentObject() would lead back into the source tree.
    EXPECT_EQ(controls->owner(), copy.get());
    ASSERT_EQ(controls->count(), 1u);
    EXPECT_NE(controls->at(0), tree.button);
    EXPECT_EQ(controls->at(0)->owner(), controls);
    EXPECT_EQ(controls->at(0)->parentObject(), copy.get());
    EXPECT_EQ(text(copy->getProperty("Items", 1, 0)), "x");
    // Values are shared until one side changes.
    EXPECT_EQ(copy->findProperty("Name")->values()[0].data(),
              tree.window->findProperty("Name")->values()[0].data());
    // The write must give the copy its own text, because until now both names used the same
    // characters.
    copy->setProperty("Name", YxCString("Copy"), 0, 0);
    EXPECT_EQ(text(tree.window->getProperty("Name", 0, 0)), "Main");
}

TEST_F(ObjectModelTest, ACopyKeptApartOutlivesItsSourceTree) {
    std::unique_ptr<ObjectInstance> copy;
    {
        // The inner scope destroys the source tree before the copy is looked at, so a link or text
        // still borrowed from it would dangle.
        SmallTree tree;
        copy.reset(new ObjectInstance(*tree.button));
    }
    // The source tree is gone: the copy is a root of its own.
    EXPECT_EQ(copy->owner(), nullptr);
    EXPECT_EQ(copy->parentObject(), nullptr);
    EXPECT_EQ(text(copy->path()), "\"OK\"");

    SmallTree other;
    // release() hands the object to the container. If the unique_ptr kept it, the object would be
    // deleted twice.
    other.window->container("Controls")->add(copy.release());
    // Index 1, because this tree already has its own "OK" button at index 0.
    ObjectInstance* placed = other.window->container("Controls")->at(1);
    EXPECT_EQ(placed->parentObject(), other.window);
}

}  // namespace
