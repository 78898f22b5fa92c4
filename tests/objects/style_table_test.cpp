// Style definitions: reading windows.sty and turning style text into bits.
#include <cstdio>
#include <fstream>

#include "objects/style_table.h"
#include "objects_test_support.h"

namespace {

// Feeds definition text, or a file holding it, to the style reader and checks the resulting values
// and the bits made from style text. Tests of the reader fill the fixture's own table, while tests
// of styleBitsFromText fill the shared styleTable(), which that function reads. The shared table
// is cleared before and after each test so that no names carry over.
class StyleTableTest : public ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        styleTable().clear();
    }
    void TearDown() override {
        styleTable().clear();
        ObjectsTest::TearDown();
    }
    uint32_t valueOf(const char* name) {
        const uint32_t* value = table.find(name);
        // The marker tells an absent name from one stored with the value 0, such as WS_NAMED.
        return value ? *value : 0xDEADBEEF;
    }
    StyleTable table;
};

const char kStyles[] =
    "// window styles\n"
    "#define WS_CHILD 0x40000000L\r\n"
    "  \t#define\tWS_POPUP  0x80000000\n"
    "#define WS_BOTH 0x1 | 0x2\n"
    "#define WS_JOINED 0x4|0x8\n"
    "#define WS_NAMED WS_CHILD\n"
    "#define WS_EMPTY\n"
    "#DEFINE WS_CAPITAL 1\n"
    "#define WS_MINUS -1\n"
    "#define WS_OCTAL 010\n"
    "#define WS_TWICE 1\n"
    "#define ws_twice 2\n"
    "#include <windows.h>\n"
    "#define BS_PUSHBUTTON 0";

TEST_F(StyleTableTest, DefinitionLinesGiveTheirValues) {
    // The last line of the text has no line end and must still be read.
    readStyleDefinitions(kStyles, table);
    EXPECT_EQ(valueOf("WS_CHILD"), 0x40000000u);
    EXPECT_EQ(valueOf("WS_POPUP"), 0x80000000u);
    EXPECT_EQ(valueOf("WS_BOTH"), 3u);
    EXPECT_EQ(valueOf("WS_JOINED"), 12u);
    // A name used as a value is not looked up and gives 0, although WS_CHILD is already defined.
    EXPECT_EQ(valueOf("WS_NAMED"), 0u);
    EXPECT_EQ(valueOf("WS_EMPTY"), 0xDEADBEEF);
    // The directive itself must be in lower case, even while names compare without case.
    EXPECT_EQ(valueOf("WS_CAPITAL"), 0xDEADBEEF);
    EXPECT_EQ(valueOf("WS_MINUS"), 0xFFFFFFFFu);
    EXPECT_EQ(valueOf("WS_OCTAL"), 8u);
    EXPECT_EQ(valueOf("BS_PUSHBUTTON"), 0u);
    // A name defined twice (in either case) keeps its first spelling and the later value.
    EXPECT_EQ(valueOf("WS_TWICE"), 2u);
    // Fourteen lines give nine entries: the comment, the empty definition, the capital directive
    // and the include add none, and the two spellings of WS_TWICE share one.
    EXPECT_EQ(table.count(), 9u);
}

TEST_F(StyleTableTest, NamesAreFoundInAnyCaseWhateverTheirBuckets) {
    readStyleDefinitions(kStyles, table);
    // Every spelling is found, including pairs that the exact-case hash would have put into
    // different buckets.
    for (const char* spelling : {"ws_child", "Ws_Child", "WS_child", "ws_popup", "bs_PushButton"}) {
        EXPECT_NE(table.find(spelling), nullptr) << spelling;
    }
    setStringCompareMode(1);
    EXPECT_EQ(table.find("ws_child"), nullptr);
    EXPECT_NE(table.find("WS_CHILD"), nullptr);
}

TEST_F(StyleTableTest, StyleTextIsTheOrOfItsTokens) {
    readStyleDefinitions(kStyles, styleTable());
    struct Case {
        const char* text;
        uint32_t bits;
    } cases[] = {
        {"", 0},
        {"WS_CHILD", 0x40000000u},
        {"ws_child|WS_BOTH", 0x40000003u},
        {"WS_CHILD|16", 0x40000010u},
        {"WS_CHILD | WS_BOTH", 0},
        {"||WS_BOTH||", 3},
        {"0x10|WS_UNKNOWN|x12", 0x10},
        {"7 |8", 15},
    };
    for (const Case& each : cases) {
        // Spaces are not trimmed from names, so "WS_CHILD | WS_BOTH" matches neither and gives 0.
        // A number ends at the space, so "7 |8" gives 7 | 8 = 15. Empty and unknown tokens add no
        // bits.
        EXPECT_EQ(styleBitsFromText(each.text), each.bits) << each.text;
    }
    // The text is 259 characters long and its only name stands at the very end, past the part that
    // is read.
    std::string longText(250, '|');
    longText += "|WS_CHILD";
    EXPECT_EQ(styleBitsFromText(longText.c_str()), 0u);
}

TEST_F(StyleTableTest, OverlongLinesAreCut) {
    std::string text = "#define WS_LONG 1";
    text += std::string(300, ' ') + "2\n#define WS_NEXT 4\n";
    // The rest of the long line must be dropped up to its line end, so that WS_NEXT is still read
    // as a line of its own.
    readStyleDefinitions(text, table);
    EXPECT_EQ(valueOf("WS_LONG"), 1u);
    EXPECT_EQ(valueOf("WS_NEXT"), 4u);
}

TEST_F(StyleTableTest, LoadingFromTheHomeDirectory) {
    const std::string home = ::testing::TempDir() + "velsant_styles_home";
    // Removes a file that an earlier run may have left, so that the load is sure to fail.
    std::remove((home + "/windows.sty").c_str());
    EXPECT_EQ(loadStyleDefinitions(home.c_str()), 0);
    ASSERT_EQ(messages.ids(), std::vector<unsigned>{136});
    // Position 0 means that the message starts with this text. The path behind it depends on the
    // machine.
    EXPECT_EQ(messages.messages()[0].text.find("Unable to open the styles defintion file: "), 0u);

    const std::string path = ::testing::TempDir() + "velsant_windows.sty";
    {
        // The block closes the file, and so writes it out, before it is loaded. Binary mode keeps
        // the mixed line ends as they are.
        std::ofstream file(path, std::ios::binary);
        file << kStyles;
    }
    EXPECT_EQ(loadStyleDefinitionsFile(path.c_str()), 1);
    EXPECT_EQ(styleBitsFromText("WS_CHILD|WS_POPUP"), 0xC0000000u);
    std::remove(path.c_str());
}

}  // namespace
