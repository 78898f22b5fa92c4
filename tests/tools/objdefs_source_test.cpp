// The parser of the object type description: the format's forms and the faults it must refuse
// with the line that holds them.
#include <gtest/gtest.h>

#include "tools/objdefs_source.h"

namespace {

// Parses a text that must be accepted. The check does not stop the calling test, so callers assert
// the number of types before they index the result.
std::vector<TypeSpec> parseOk(const std::string& text) {
    std::vector<TypeSpec> types;
    std::string problem;
    EXPECT_TRUE(parseObjectTypes(text, types, problem)) << problem;
    return types;
}

// The counterpart of parseOk for texts that must be refused. It returns the one problem reported,
// which is compared whole and not searched for a fragment.
std::string parseFault(const std::string& text) {
    std::vector<TypeSpec> types;
    std::string problem;
    EXPECT_FALSE(parseObjectTypes(text, types, problem));
    return problem;
}

// One type uses nearly every kind of line, and a second, empty one shows what a type gets without
// any. The container names B through the list before B is defined, so such names cannot be settled
// until the whole text has been read.
TEST(ObjdefsSource, TypeFieldsContainersAndPropertiesInOrder) {
    const std::vector<TypeSpec> types = parseOk(
        "# a comment\n"
        "list Kinds A B\n"
        "type A\n"
        "  desc \"The A type\"\n"
        "  ext aaa\n"
        "  actions _ADesign - _ATest\n"
        "  custom c\n"
        "  note n\n"
        "  flags -3\n"
        "  driver first.sdv\n"
        "  driver second.sdv\n"
        "  container Parts hidden @Kinds\n"
        "  property Name kind=16 text=\"Name of it\"\n"
        "  property Size kind=6 show=0 rebuild=1 editor=2 default=1 default=2 choice=x\n"
        "  event clicked default=this.Name+\\\"_clicked\\\" choice=\"Window - Display Y\"\n"
        "end\n"
        "type B\n"
        "end\n");
    ASSERT_EQ(2u, types.size());
    const TypeSpec& a = types[0];
    EXPECT_EQ("A", a.typeName);
    EXPECT_EQ("The A type", a.description);
    EXPECT_EQ("aaa", a.fileExtension);
    EXPECT_EQ("_ADesign", a.designAction);
    // A lone "-" in the actions line holds the place of an action that is not given and is stored
    // as an empty text.
    EXPECT_EQ("", a.styleAction);
    EXPECT_EQ("_ATest", a.testAction);
    EXPECT_EQ("c", a.custom);
    EXPECT_EQ("n", a.note);
    EXPECT_EQ(-3, a.flags);
    // Repeated driver lines add up in their order; the second does not replace the first.
    EXPECT_EQ((std::vector<std::string>{"first.sdv", "second.sdv"}), a.drivers);
    ASSERT_EQ(1u, a.containers.size());
    EXPECT_EQ("Parts", a.containers[0].name);
    EXPECT_EQ(1, a.containers[0].hidden);
    // @Kinds is replaced by the members of the list, so no reference to the list is left in the
    // result.
    EXPECT_EQ((std::vector<std::string>{"A", "B"}), a.containers[0].objectTypes);

    // Three lines in the text give four properties, because the parser puts isA in front. Its
    // default is the type's own name.
    ASSERT_EQ(4u, a.properties.size());
    EXPECT_EQ("isA", a.properties[0].name);
    EXPECT_EQ(12, a.properties[0].kind);
    EXPECT_EQ((std::vector<std::string>{"A"}), a.properties[0].defaults);
    EXPECT_EQ("Name of it", a.properties[1].text);
    // Without a show key a property is listed; show=0 on Size turns that off.
    EXPECT_EQ(1, a.properties[1].listed);
    const PropertySpec& size = a.properties[2];
    // Size has no text key, so its name serves as its text.
    EXPECT_EQ("Size", size.text);
    EXPECT_EQ(0, size.listed);
    EXPECT_EQ(1, size.rebuild);
    EXPECT_EQ(2, size.editor);
    EXPECT_EQ(6, size.kind);
    // A key given more than once collects its values in order, and a single one still makes a
    // list.
    EXPECT_EQ((std::vector<std::string>{"1", "2"}), size.defaults);
    EXPECT_EQ((std::vector<std::string>{"x"}), size.choices);
    const PropertySpec& clicked = a.properties[3];
    // An event line becomes a property too, with kind 100 and not listed, in the same sequence as
    // the others.
    EXPECT_EQ(100, clicked.kind);
    EXPECT_EQ(0, clicked.listed);
    // An escaped quote in an unquoted value becomes a plain quote and does not open a quoted text.
    // The choice below is quoted, which keeps its blanks together.
    EXPECT_EQ((std::vector<std::string>{"this.Name+\"_clicked\""}), clicked.defaults);
    EXPECT_EQ((std::vector<std::string>{"Window - Display Y"}), clicked.choices);
    // B has an empty block, so its one property is the added isA.
    EXPECT_EQ(1u, types[1].properties.size());
}

// A group's properties are put in at the place of its use line, also through a nested group. The
// order is isA, First, X from Inner, Text from Outer, then Last.
TEST(ObjdefsSource, GroupsContinuationsAndEscapes) {
    const std::vector<TypeSpec> types = parseOk(
        "group Inner\n"
        "  property X kind=15\n"
        "end\n"
        "group Outer\n"
        "  use Inner\n"
        "  property Text text=\"a \\\\ b\"\n"
        "end\n"
        "type T\n"
        "  property First\n"
        "  use Outer\n"
        "  property Last choice=one \\\n"
        "     choice=two\r\n"
        "end\n");
    // Groups are not types themselves, so two groups and one type give a single result.
    ASSERT_EQ(1u, types.size());
    const std::vector<PropertySpec>& properties = types[0].properties;
    ASSERT_EQ(5u, properties.size());
    EXPECT_EQ("First", properties[1].name);
    EXPECT_EQ("X", properties[2].name);
    // Two backslashes inside a quoted text stand for one.
    EXPECT_EQ("a \\ b", properties[3].text);
    // The backslash at the line end joins the next line, so both choices belong to Last. That
    // second line ends in CR LF, and the CR must not stick to "two".
    EXPECT_EQ((std::vector<std::string>{"one", "two"}), properties[4].choices);
}

TEST(ObjdefsSource, FaultsNameTheirLine) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"type A\n  property X\n  property X\nend\n", "line 3: X is defined twice in A"},
        {"type A\nend\ntype A\nend\n", "line 3: type A is defined twice"},
        {"type A\n  property X kind=big\nend\n", "line 2: \"big\" is not a number"},
        {"type A\n  property X colour=red\nend\n", "line 2: unknown key colour"},
        {"type A\n  colour red\nend\n", "line 2: unknown line \"colour\""},
        {"type A\n  desc \"open\nend\n", "line 2: a quoted text does not end"},
        {"type A\n  use Missing\nend\n", "line 2: no group named Missing"},
        {"type A\n  property X default=@Missing\nend\n", "line 2: no list named Missing"},
        {"\ntype A\n  property X\n", "line 2: the block has no \"end\""},
        {"type A\ntype B\nend\n", "line 2: \"type\" inside a block (missing \"end\"?)"},
        {"group G\n  use G\nend\ntype A\n  use G\nend\n",
         "line 2: groups use each other in a circle"},
        {"type A\n  container C\nend\n",
         "line 2: \"container\" needs a name and at least one type"},
        {"property X\n", "line 1: expected \"list\", \"group\" or \"type\", not \"property\""},
        {"type A\n  actions one two\nend\n",
         "line 2: \"actions\" takes a design, a style and a test action"},
        {"type A\n  property X \\\n", "line 2: the last line continues past the end of the text"},
        {"type A\n  container C B\nend\n", "A.C names the unknown type B"},
        {"# nothing\n", "the description defines no type"},
    };
    for (const Case& each : cases) {
        // The text is printed on failure because the cases have no names.
        EXPECT_EQ(each.expected, parseFault(each.text)) << each.text;
    }
}

}  // namespace
