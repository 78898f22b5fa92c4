// Object definitions: reading objdefs.obd, lookups, the record layout and action binding.
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include "foundation/yxstream.h"
#include "objects/bounded_reader.h"
#include "objects/object_definition.h"
#include "objects/record_input.h"
#include "objects_test_support.h"
#include "text_form.h"

namespace {

class ObjectDefinitionTest : public ObjectsTest {};

std::vector<TypeFixture> sampleTypes() {
    TypeFixture window;
    window.typeName = "Window";
    window.extension = "wnd";
    window.designAction = "_WindowDesign";
    window.styleAction = "_WindowStyle";
    // Left out of the action table used later, so that the binding test has a name that finds
    // nothing.
    window.testAction = "_NoSuchTest";
    window.drivers = {"JavaWindow", "Other"};
    window.containers = {{"Controls", {"Button", "Edit"}}};
    // After the name come the default values, the kind and the choices; Style has a different
    // number of each list so that a mix-up shows.
    window.properties = {{"isA", {"Window"}, 0, {}}, {"Style", {"a", "b"}, 4, {"x", "y", "z"}}};
    TypeFixture menu;
    menu.typeName = "Menu";
    TypeFixture second = window;
    second.extension = "second";
    // The last type shares the name "Window" with the first and differs only in its extension,
    // which tells the lookup tests which one was found.
    return {window, menu, second};
}

TEST_F(ObjectDefinitionTest, ReadsEveryFieldInFileOrder) {
    ASSERT_EQ(readObjectDefinitions(objdefsText(sampleTypes())), 1);
    ASSERT_EQ(objectDefinitions().size(), 3u);
    const ObjectDefinition* window = objectDefinitions()[0];
    EXPECT_EQ(text(window->typeName()), "Window");
    // Fields that the fixture does not set, such as this one and the flags, are filled in by
    // objdefsText with values that differ from each other, so a field read in the wrong place is
    // noticed.
    EXPECT_EQ(text(window->string(1)), "s1");
    EXPECT_EQ(text(window->fileExtension()), "wnd");
    EXPECT_EQ(text(window->string(ObjectDefinition::StyleActionName)), "_WindowStyle");
    EXPECT_EQ(text(window->string(7)), "s7");
    EXPECT_EQ(window->flags(), -5);
    ASSERT_EQ(window->driverNames().size(), 2u);
    EXPECT_EQ(text(window->driverNames()[0]), "JavaWindow");
    ASSERT_EQ(window->containerDefinitions().size(), 1u);
    const ContainerDefinition* controls = window->containerDefinitions()[0];
    EXPECT_EQ(text(controls->name()), "Controls");
    EXPECT_EQ(controls->objectTypes().size(), 2u);
    EXPECT_EQ(controls->int1(), 11);
    EXPECT_EQ(controls->hidden(), -12);
    const PropertyDefinition* style = window->findPropertyDefinition("STYLE");
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(text(style->text()), "Style text");
    EXPECT_EQ(style->defaultValues().size(), 2u);
    EXPECT_EQ(text(style->choices()[2]), "z");
    EXPECT_EQ(style->listed(), 1);
    EXPECT_EQ(style->recreate(), 22);
    EXPECT_EQ(style->editor(), -33);
    EXPECT_EQ(style->kind(), 4);
    // The same address as above: a lookup gives the definition's own object, not a copy.
    EXPECT_EQ(window->findContainerDefinition("controls"), controls);
    EXPECT_EQ(window->findPropertyDefinition("Missing"), nullptr);
}

TEST_F(ObjectDefinitionTest, LookupsIgnoreCaseAndFindTheFirst) {
    ASSERT_EQ(readObjectDefinitions(objdefsText(sampleTypes())), 1);
    const ObjectDefinition* found = findObjectDefinition("wINDOW");
    ASSERT_NE(found, nullptr);
    // Two types are called "Window"; "wnd" instead of "second" shows that the first in file order
    // wins.
    EXPECT_EQ(text(found->fileExtension()), "wnd");
    EXPECT_EQ(findObjectDefinition("Dialog"), nullptr);
}

TEST_F(ObjectDefinitionTest, SaveOnMirrorsRestoreFrom) {
    const std::string original = objdefsText(sampleTypes());
    ASSERT_EQ(readObjectDefinitions(original), 1);
    // The written text is read and written again, and the two written texts are compared. The
    // original is not compared, since its layout may differ from the writer's.
    std::stringbuf bytes(std::ios::out | std::ios::binary);
    {
        YxTextWriter writer(&bytes);
        // saveOn writes one definition without the count, so the count has to be written first, as
        // the reader expects it.
        writer << static_cast<unsigned>(objectDefinitions().size());
        for (const ObjectDefinition* each : objectDefinitions()) {
            // Saving a copy in this pass, and the originals in the next, exercises the copy
            // constructor as well.
            ObjectDefinition copy(*each);
            copy.saveOn(writer);
        }
    }
    const std::string written = bytes.str();
    // A successful read replaces the list: if it added to it, the second text would hold six
    // definitions and not three.
    ASSERT_EQ(readObjectDefinitions(written), 1);
    std::stringbuf again(std::ios::out | std::ios::binary);
    {
        YxTextWriter writer(&again);
        writer << static_cast<unsigned>(objectDefinitions().size());
        for (const ObjectDefinition* each : objectDefinitions()) {
            each->saveOn(writer);
        }
    }
    EXPECT_EQ(again.str(), written);
    EXPECT_EQ(text(objectDefinitions()[2]->fileExtension()), "second");
}

// The two actions return different values so that the linker cannot merge them into one function,
// which would make the address checks below meaningless.
int designAction(void*, ObjectInstance*, int) {
    return 1;
}
int styleAction(void*, ObjectInstance*, int) {
    return 2;
}

TEST_F(ObjectDefinitionTest, ActionsAreBoundByName) {
    ASSERT_EQ(readObjectDefinitions(objdefsText(sampleTypes())), 1);
    // The small letters here against "_WindowDesign" in the definition show that binding ignores
    // case.
    const ObjectActionEntry table[] = {{"_windowdesign", designAction},
                                       {"_WindowStyle", styleAction}};
    bindObjectActions(table, 2);
    const ObjectDefinition* window = objectDefinitions()[0];
    EXPECT_EQ(window->designAction(), designAction);
    EXPECT_EQ(window->styleAction(), styleAction);
    // The name is not in the table, so the action is null; the menu below has no action names at
    // all.
    EXPECT_EQ(window->testAction(), nullptr);
    EXPECT_EQ(objectDefinitions()[1]->designAction(), nullptr);
    // Each binding starts afresh: with no entries, the actions bound before are cleared.
    bindObjectActions(table, 0);
    EXPECT_EQ(window->designAction(), nullptr);
}

TEST_F(ObjectDefinitionTest, LoadingFromAFile) {
    const std::string path = ::testing::TempDir() + "velsant_objdefs.obd";
    {
        // Binary mode keeps the line ends as they are, and the end of the block closes the file
        // before it is loaded.
        std::ofstream file(path, std::ios::binary);
        file << objdefsText(sampleTypes());
    }
    ASSERT_EQ(loadObjectDefinitions(path.c_str()), 1);
    EXPECT_EQ(objectDefinitions().size(), 3u);
    EXPECT_TRUE(messages.messages().empty());
    std::remove(path.c_str());

    EXPECT_EQ(loadObjectDefinitions(path.c_str()), 0);
    // A failed load from a file empties the list, while a failed readObjectDefinitions keeps the
    // earlier one.
    EXPECT_TRUE(objectDefinitions().empty());
    ASSERT_EQ(messages.ids(), std::vector<unsigned>{100});
    EXPECT_EQ(messages.messages()[0].text,
              "Unable to open object definitions file. The file OBJDEFS.OBD must be located in "
              "your application directory.");
}

TEST_F(ObjectDefinitionTest, DamagedDefinitionsAreRefusedWhole) {
    const std::string whole = objdefsText(sampleTypes());
    ASSERT_EQ(readObjectDefinitions(whole), 1);
    // A damaged text changes nothing that was read before.
    for (size_t cut = 0; cut + 1 < whole.size(); ++cut) {
        ASSERT_EQ(readObjectDefinitions(whole.substr(0, cut)), 0) << cut;
        ASSERT_EQ(objectDefinitions().size(), 3u);
    }
    std::string garbage;
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(3);
    for (int i = 0; i < 2000; ++i) {
        garbage += static_cast<char>(random());
    }
    // In turn: a negative count, the largest 32-bit count, a text that ends after the type name, a
    // string length far beyond the data, a letter where the number after the eight strings
    // belongs, a negative number after a valid 0, and random bytes.
    const std::string cases[] = {
        "-1\n",
        "4294967295\n",
        "1\n6\nWindow\n",
        "1\n4294967295\n\"Window\"",
        TextForm()
            .number(1)
            .string("W")
            .string("")
            .string("")
            .string("")
            .string("")
            .string("")
            .string("")
            .string("")
            .raw("x\n")
            .text(),
        TextForm()
            .number(1)
            .string("W")
            .string("")
            .string("")
            .string("")
            .string("")
            .string("")
            .string("")
            .string("")
            .number(0)
            .number(-1)
            .text(),
        garbage,
    };
    for (const std::string& bytes : cases) {
        EXPECT_EQ(readObjectDefinitions(bytes), 0) << bytes.substr(0, 40);
    }

    const std::string path = ::testing::TempDir() + "velsant_damaged.obd";
    {
        std::ofstream file(path, std::ios::binary);
        file << whole.substr(0, whole.size() / 2);
    }
    EXPECT_EQ(loadObjectDefinitions(path.c_str()), 0);
    // The list still held three definitions before this load. A damaged file is treated like a
    // missing one: the same message, and nothing kept.
    EXPECT_TRUE(objectDefinitions().empty());
    EXPECT_EQ(messages.ids(), std::vector<unsigned>{100});
    std::remove(path.c_str());
}

}  // namespace
