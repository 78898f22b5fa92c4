/*
 * Checks the texts handed to a save dialog, made from a null-ended list of description and pattern
 * pairs and from a proposed name. The filter text joins the pairs with NULs. The default extension
 * comes from the name if it has one, else from the first pattern, and wildcards give none. The
 * initial name is dropped when it is a pattern.
 */
#include "ui/editor/save_file_filters.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

const char* const kAll[] = {"All (*.*)", "*.*", nullptr};
const char* const kJava[] = {"Java Source", "java", "All (*.*)", "*.*", nullptr};
const char* const kEmpty[] = {nullptr};

TEST(SaveFileFilters, FilterTextIsADoubleNulList) {
    // The s suffix keeps the NULs inside the literal; as a plain C string it would end at the
    // first one.
    EXPECT_EQ(saveDialogFilterText(nullptr), "All Files (*.*)\0*.*\0\0"s);
    EXPECT_EQ(saveDialogFilterText(kAll), "All (*.*)\0*.*\0\0"s);
    EXPECT_EQ(saveDialogFilterText(kJava), "Java Source\0java\0All (*.*)\0*.*\0\0"s);
    // The string holds one NUL and its own terminator adds the second, so even an empty list ends
    // properly.
    EXPECT_EQ(saveDialogFilterText(kEmpty), "\0"s);
}

TEST(SaveFileFilters, DefaultExtension) {
    const struct {
        const char* initialName;
        const char* const* filters;
        const char* expected;
    } cases[] = {
        {nullptr, kAll, ""},
        {"my.project.apd", kAll, "apd"},   // the last dot of the name
        {"C:\\my.dir\\x", nullptr, ""},    // a directory's dot does not count
        {"C:\\my.dir\\x", kJava, "java"},  // no dot: the first pattern
        {"C:\\my.dir\\x.java", kAll, "java"},
        {"work/a.b/name", kAll, ""},  // "*.*" counts as none
        {"name", kAll, ""},
        {"name", nullptr, ""},
        {"name.", kAll, ""},
        {"*.apd", kAll, "apd"},
        {"*.*", kAll, ""},
        {"*", kAll, ""},
        {"x.*", kAll, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(saveDialogDefaultExtension(c.initialName, c.filters), c.expected)
            << (c.initialName ? c.initialName : "(null)");
}

TEST(SaveFileFilters, InitialNameIsEmptyForAPatternAndCutToTheBuffer) {
    EXPECT_EQ(saveDialogInitialName(nullptr), "");
    EXPECT_EQ(saveDialogInitialName("*.*"), "");
    EXPECT_EQ(saveDialogInitialName("C:\\a\\b.java"), "C:\\a\\b.java");
    // 255 characters and the closing NUL make 256.
    EXPECT_EQ(saveDialogInitialName(std::string(300, 'n').c_str()), std::string(255, 'n'));
}

}  // namespace
