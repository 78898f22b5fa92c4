// The Edit Style dialog's picture check and its reaction to the format type.
#include <gtest/gtest.h>

#include "properties/styles/edit_format_rules.h"

namespace {

// Checks in two tables how the edit format rules treat a picture text and a chosen format type.
// The first table passes a type name and a picture to one function and compares a yes or no. The
// second passes a list index and compares the choice that comes back: samples, list change and
// enabled fields. Both functions take plain values, so rows need no set-up and their order carries
// no meaning.
TEST(EditFormatRules, OkChecksThePictureOfFormattedTypesOnly) {
    const struct {
        const char* type;
        const char* picture;
        bool accepted;
    } cases[] = {
        {"qIntEdit", "$#####.00", true},
        {"qIntEdit", "-##,###", true},
        {"qIntEdit", "R2###", true},
        {"qIntEdit", "[!5]##", true},
        {"qIntEdit", "R4###", false},
        {"qIntEdit", "L5#", false},
        {"qIntEdit", "abc", false},
        {"qIntEdit", "-", false},
        {"qIntEdit", "", false},
        {"qIntEdit", "L", false},
        {"qIntEdit", "[!5", false},
        {"qDecimalEdit", "$-###.##", true},
        {"qStringEdit", "", false},
        {"qStringEdit", "anything", true},
        {"qEditLine", "", true},
        {"QEDITBOX", "abc", true},
        {"", "abc", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(editPictureAccepted(c.type, c.picture), c.accepted) << c.type << " " << c.picture;
    }
}

TEST(EditFormatRules, TheTypeDecidesTheSamplesAndTheEnabledFields) {
    // Index -1 is expected to enable nothing, and 9 to leave the list alone while still enabling
    // the picture field.
    const struct {
        int index;
        bool changesList, keepsPicture;
        size_t samples;
        const char* first;
        bool pictureEnabled, justificationEnabled;
    } cases[] = {{-1, false, false, 0, nullptr, false, false},
                 {0, true, false, 0, nullptr, false, false},
                 {1, true, false, 0, nullptr, false, true},
                 {2, true, true, 3, "99'/'99'/'99", true, false},
                 {3, true, true, 10, "-#####", true, false},
                 {6, true, true, 10, "-#####", true, false},
                 {7, true, true, 5, "$-############.##", true, false},
                 {8, true, true, 5, "$-############.##", true, false},
                 {9, false, false, 0, nullptr, true, false}};
    for (const auto& c : cases) {
        EditFormatChoice choice = editFormatChoice(c.index);
        EXPECT_EQ(choice.changesList, c.changesList) << c.index;
        EXPECT_EQ(choice.keepsPicture, c.keepsPicture) << c.index;
        // Stops the test on a wrong count, because pictures[0] below would be read out of range if
        // a row expecting 3 samples got none.
        ASSERT_EQ(choice.pictures.size(), c.samples) << c.index;
        if (c.first) {
            EXPECT_STREQ(choice.pictures[0], c.first) << c.index;
        }
        EXPECT_EQ(choice.pictureEnabled, c.pictureEnabled) << c.index;
        EXPECT_EQ(choice.justificationEnabled, c.justificationEnabled) << c.index;
    }
}

}  // namespace
