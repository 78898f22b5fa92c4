// The value rules of the property-bound controls, and the nesting of modal runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objects/object_instance.h"
#include "objects/property_value.h"
#include "ui/common/bound_values.h"
#include "ui/common/modal_nesting.h"

namespace {

// Copies a property's values into standard strings, so that whole lists can be compared and
// printed. The length is passed along, so the copy does not depend on a terminating zero.
std::vector<std::string> valuesOf(const PropertyValue& property) {
    std::vector<std::string> values;
    for (const YxCString& value : property.values())
        values.emplace_back(value.data(), value.length());
    return values;
}

using Values = std::vector<std::string>;

TEST(BoundValues, AMissingPropertyIsAddedWithOneEmptyValue) {
    ObjectInstance object;
    PropertyValue* added = findOrAddProperty(&object, "Caption");
    ASSERT_NE(added, nullptr);
    // The returned pointer must be the property held by the object, not a copy, or changes made
    // through it would be lost.
    EXPECT_EQ(object.findProperty("Caption"), added);
    EXPECT_EQ(valuesOf(*added), Values{""});
    EXPECT_EQ(findOrAddProperty(&object, "Caption"), added);  // found the second time
    // A null object and an empty or null name give null, and no property is added for them.
    EXPECT_EQ(findOrAddProperty(nullptr, "Caption"), nullptr);
    EXPECT_EQ(findOrAddProperty(&object, ""), nullptr);
    EXPECT_EQ(findOrAddProperty(&object, nullptr), nullptr);
}

TEST(BoundValues, MultiLineTextsSplitIntoValuesAndJoinAgain) {
    struct Case {
        const char* text;
        Values values;
        const char* joined;  // what loading the values shows again
    };
    // Text is split at runs of line feeds, and then trailing CRs are taken off each piece. That is
    // why "a\r\n\r\nb" keeps its empty line: a CR stands between the two line feeds, making a
    // piece that is stripped to nothing. In "a\n\n\nb" nothing stands between them, so no value
    // arises. Joining puts CR LF between values, so the text shown again can differ from the text
    // stored.
    const Case cases[] = {
        {"a\r\n\r\nb", {"a", "", "b"}, "a\r\n\r\nb"},  // an empty line survives
        {"a\r\nb\r\n", {"a", "b"}, "a\r\nb"},          // a final CR LF adds no value
        {"", {""}, ""},
        {"\n\na\n\n\nb\n", {"a", "b"}, "a\r\nb"},  // runs of line feeds are one separator
        {"a\r\r\nb\r", {"a", "b"}, "a\r\nb"},      // every trailing CR goes
        {"\r\n", {""}, ""},                        // a line of CRs only is an empty value
        {"one", {"one"}, "one"},
        {"a\rb", {"a\rb"}, "a\rb"},  // an inner CR stays
    };
    for (const Case& c : cases) {
        // The property starts with two old values to show that storing replaces what was there and
        // does not append.
        PropertyValue property(YxCString("Text"), "old");
        property.appendValue("older");
        storeValueLines(property, c.text);
        EXPECT_EQ(valuesOf(property), c.values) << c.text;
        EXPECT_STREQ(joinValueLines(property).data(), c.joined) << c.text;
    }
    // This property begins without any value. A null text counts as an empty one and leaves one
    // empty value.
    PropertyValue none(YxCString("Text"));
    storeValueLines(none, nullptr);
    EXPECT_EQ(valuesOf(none), Values{""});
}

TEST(BoundValues, ListsSkipEmptyValuesAndStoreEveryEntry) {
    PropertyValue property(YxCString("Items"), "a");
    property.appendValue("");
    property.appendValue("b");
    // Reading skips the empty value in the middle, so an entry's position in the list can differ
    // from its position among the values.
    const std::vector<YxCString> entries = listEntriesOf(property);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_STREQ(entries[0].data(), "a");
    EXPECT_STREQ(entries[1].data(), "b");
    storeListEntries(property, {"a", "b"});
    EXPECT_EQ(valuesOf(property), (Values{"a", "b"}));
    // This differs from storeValueLines, where an empty text still leaves one empty value.
    storeListEntries(property, {});
    EXPECT_EQ(property.valueCount(), 0u);  // an empty list leaves no value
}

TEST(BoundValues, ChoiceCombosSelectTheIndexOfTheValue) {
    struct IndexCase {
        const char* value;
        int index;
    };
    // Leading digits count and the rest is ignored, so "3x" gives 3. Text without a number gives
    // 0, the first choice, a negative number is kept, and one too large ends at the highest int
    // value.
    const IndexCase indexes[] = {{"2", 2},
                                 {"0", 0},
                                 {"abc", 0},
                                 {"", 0},
                                 {"-1", -1},
                                 {"3x", 3},
                                 {"99999999999", 2147483647}};
    for (const IndexCase& c : indexes)
        EXPECT_EQ(choiceIndexOfValue(c.value), c.index) << c.value;
    EXPECT_EQ(choiceIndexOfValue(nullptr), 0);
}

// The comparison takes exactly "Y": longer words that begin with it, such as "Yes", leave the box
// unchecked.
TEST(BoundValues, CheckBoxesReadYAndWriteYOrN) {
    EXPECT_TRUE(checkedByValue("Y"));
    EXPECT_FALSE(checkedByValue("True"));
    EXPECT_FALSE(checkedByValue("N"));
    EXPECT_FALSE(checkedByValue(""));
    EXPECT_FALSE(checkedByValue("Yes"));
    EXPECT_STREQ(checkValueText(true), "Y");
    EXPECT_STREQ(checkValueText(false), "N");
}

// recordHook receives nothing but the flag, so its record is kept outside the function, where the
// test can read it.
std::vector<bool> hookCalls;

void recordHook(bool enable) {
    hookCalls.push_back(enable);
}

TEST(ModalNesting, OnlyTheOutermostRunDisablesAndEnablesTheWorkWindows) {
    // The record outlives a single test run, so it is emptied before anything is counted.
    hookCalls.clear();
    const ModalWindowsHook previous = setModalWindowsHook(recordHook);
    EXPECT_EQ(modalDepth(), 0);
    {
        // The constructor of a ModalRun raises the depth and its destructor lowers it, so the
        // braces here decide when a run ends.
        ModalRun outer;
        EXPECT_EQ(modalDepth(), 1);
        {
            ModalRun inner;
            EXPECT_EQ(modalDepth(), 2);
        }
        // One entry also proves that the start of the inner run called nothing: the hook is called
        // when the depth leaves 0 and when it comes back to 0.
        EXPECT_EQ(hookCalls, std::vector<bool>{false});  // the inner end enabled nothing
        EXPECT_EQ(modalDepth(), 1);
    }
    EXPECT_EQ(hookCalls, (std::vector<bool>{false, true}));
    EXPECT_EQ(modalDepth(), 0);
    // Setting a hook returns the one it replaces. This puts the earlier hook back, so later tests
    // do not write to the record, and confirms that recordHook was in place until now.
    EXPECT_EQ(setModalWindowsHook(previous), recordHook);
    {
        ModalRun withoutHook;  // the test-run program has none
    }
    // Still the two calls of the outer run: a run after the exchange no longer reaches recordHook.
    EXPECT_EQ(hookCalls.size(), 2u);
}

}  // namespace
