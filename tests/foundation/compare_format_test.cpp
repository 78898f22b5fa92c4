// The program-wide comparison switch and the operators that follow it, and formatString.
#include <gtest/gtest.h>

#include <string>

#include "foundation/yxstring.h"

namespace {

// Restores the switch that a test changed.
class CompareMode : public ::testing::Test {
protected:
    void SetUp() override { saved_ = setStringCompareMode(1); }
    void TearDown() override { setStringCompareMode(saved_); }
    int saved_ = 1;
};

TEST_F(CompareMode, StartsExactAndSetterReturnsPrevious) {
    EXPECT_EQ(stringCompareExact, 1);
    EXPECT_EQ(setStringCompareMode(0), 1);
    EXPECT_EQ(stringCompareExact, 0);
    EXPECT_EQ(setStringCompareMode(1), 0);
}

TEST_F(CompareMode, SwitchDecidesCaseOfEquality) {
    YxCString upper("Name"), lower("name"), mixed("nAmE");
    EXPECT_FALSE(upper == lower);
    EXPECT_TRUE(upper != lower);
    EXPECT_FALSE(upper == "name");
    EXPECT_FALSE("name" == upper);
    setStringCompareMode(0);
    EXPECT_TRUE(upper == lower);
    EXPECT_TRUE(upper == "NAME");
    EXPECT_TRUE("nAME" == upper);
    EXPECT_FALSE(upper < mixed);
    EXPECT_FALSE(mixed < upper);
    EXPECT_TRUE(upper <= mixed);
    EXPECT_TRUE(upper >= mixed);
}

TEST_F(CompareMode, DifferentLengthsNeverEqual) {
    for (int mode : {1, 0}) {
        setStringCompareMode(mode);
        EXPECT_FALSE(YxCString("abc") == YxCString("ab")) << mode;
        EXPECT_FALSE(YxCString("ab") == YxCString("ABC")) << mode;
        EXPECT_FALSE(YxCString("abc") == "ab") << mode;
    }
}

TEST_F(CompareMode, OnlyLettersFold) {
    setStringCompareMode(0);
    EXPECT_TRUE(YxCString("A[") == YxCString("a["));
    EXPECT_FALSE(YxCString("[") == YxCString("{"));
    EXPECT_FALSE(YxCString("@") == YxCString("`"));
}

TEST_F(CompareMode, EmbeddedNulStringWithTextVersusString) {
    YxCString withNul("a\0b", 3);
    EXPECT_TRUE(withNul == "a");
    EXPECT_FALSE(withNul == YxCString("a"));
    EXPECT_FALSE(withNul == YxCString("a\0c", 3));
    EXPECT_TRUE(withNul == YxCString("a\0b", 3));
}

TEST_F(CompareMode, OrderingOperatorsBothOperandKinds) {
    YxCString b("b");
    EXPECT_TRUE(YxCString("a") < b);
    EXPECT_TRUE(b > YxCString("a"));
    EXPECT_TRUE(b < "c");
    EXPECT_TRUE(b > "a");
    EXPECT_TRUE("a" < b);
    EXPECT_TRUE("c" > b);
    EXPECT_TRUE("b" <= b);
    EXPECT_TRUE("b" >= b);
    EXPECT_FALSE("c" <= b);
    // A high byte sorts below ASCII against a text, above it against a string.
    EXPECT_TRUE(b > "\xE9");
    EXPECT_TRUE(b < YxCString("\xE9"));
    setStringCompareMode(0);
    EXPECT_TRUE(YxCString("B") > "a");
    EXPECT_TRUE(YxCString("a") < YxCString("B"));
}

TEST(FormatString, PrintfRules) {
    YxCString target("old contents");
    YxCString& result = formatString(target, "%06lu", 42ul);
    EXPECT_EQ(&result, &target);
    EXPECT_EQ(std::string(target.data()), "000042");
    EXPECT_EQ(target.length(), 6u);
    formatString(target, "%s=%d", "x", -3);
    EXPECT_EQ(std::string(target.data()), "x=-3");
    formatString(target, "%s", "");
    EXPECT_EQ(target.length(), 0u);
}

TEST(FormatString, LongTextIsFormattedWhole) {
    // A long path in a progress message must neither overflow nor be cut.
    std::string path = "C:\\" + std::string(1000, 'p') + "\\Main.java";
    YxCString target;
    formatString(target, "Generating File: %s", path.c_str());
    std::string expected = "Generating File: " + path;
    EXPECT_EQ(target.length(), expected.size());
    EXPECT_EQ(std::string(target.data(), target.length()), expected);
    for (size_t n : {298u, 299u, 300u, 301u}) {
        std::string exact(n, 'z');
        formatString(target, "%s", exact.c_str());
        EXPECT_EQ(std::string(target.data(), target.length()), exact) << n;
    }
}

}  // namespace
