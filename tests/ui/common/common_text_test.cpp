// Colour texts, escapes, identifiers, captions and the default make commands.
#include <gtest/gtest.h>

#include <string>

#include "objects/object_instance.h"
#include "ui/common/colour_text.h"
#include "ui/common/font_choice.h"
#include "ui/common/make_command.h"
#include "ui/common/text_routines.h"
#include "ui/messages/message_box_recorder.h"

namespace {

// Checks the small text helpers of the user interface: colour texts, backslash escapes, removed
// characters, identifiers, make commands and fonts. The tests run through tables whose rows hold
// an input and its expected result, and a failure prints part of the row to show which one it was.
// Each helper is also given null, which has to give a default or a refusal. The identifier test
// needs a MessageBoxRecorder, because a refused name shows a message box.
TEST(ParseColor, ReadsRgbTextsAndExactNames) {
    struct Case {
        const char* text;
        RgbColour colour;
    };
    // The numbers are read as ints and then cut to their low byte: 300 is 256 + 44 and gives 44,
    // while -1 and the largest int both end in the byte 255. Reading stops at the first thing that
    // does not fit, and the numbers after it stay 0.
    const Case cases[] = {
        {"RGB(10,20,30)", {10, 20, 30, 0}},
        {"RGB(10,20)", {10, 20, 0, 0}},   // a missing number stays 0
        {"RGB(300,0,0)", {44, 0, 0, 0}},  // the low byte of 300
        {"RGB(-1,0,0)", {255, 0, 0, 0}},
        {"RGB( 1, 2, 3)", {1, 2, 3, 0}},  // blanks before a number, as scanf reads
        {"RGB(1 ,2,3)", {1, 0, 0, 0}},    // a blank before the comma ends the reading
        {"RGB(x,2,3)", {0, 0, 0, 0}},
        {"RGB(99999999999999999999,7,7)", {255, 7, 7, 0}},  // kept at the limit
        {"RGB(", {0, 0, 0, 0}},
        {"rgb(10,20,30)", {0, 0, 0, 0}},  // the prefix is exact
        {"RED", {255, 0, 0, 0}},
        {"GREEN", {0, 255, 0, 0}},
        {"BLUE", {0, 0, 255, 0}},
        {"WHITE", {255, 255, 255, 0}},
        {"LTGRAY", {192, 192, 192, 0}},
        {"GRAY", {128, 128, 128, 0}},
        {"DKGRAY", {64, 64, 64, 0}},
        {"red", {0, 0, 0, 0}},  // names are exact
        {"RED ", {0, 0, 0, 0}},
        {"", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const RgbColour colour = parseColor(c.text);
        // The casts print the components as numbers, whatever small type they have.
        EXPECT_TRUE(colour == c.colour) << c.text << " gives " << int(colour.red) << ","
                                        << int(colour.green) << "," << int(colour.blue);
    }
    EXPECT_TRUE(parseColor(nullptr) == RgbColour());
}

TEST(UnescapeText, ReplacesBackslashEscapes) {
    struct Case {
        const char* text;
        const char* result;
    };
    // Each backslash is doubled in these literals. An unknown escape loses its backslash and keeps
    // its letter, so "a\\qb" becomes "aqb". Of three backslashes the first two become one and the
    // last, with nothing after it, stays: two in all.
    const Case cases[] = {
        {"a\\qb", "aqb"},   {"a\\nb", "a\nb"},  {"\\r\\t", "\r\t"},
        {"\\\\", "\\"},     {"a\\", "a\\"},  // a backslash at the end is kept
        {"\\\\\\", "\\\\"}, {"plain", "plain"}, {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(unescapeText(c.text).data(), c.result) << c.text;
    EXPECT_STREQ(unescapeText(nullptr).data(), "");
}

TEST(RemoveChar, DropsEveryOccurrence) {
    EXPECT_EQ(removeChar("&File", '&'), "File");
    // A double "&&" is not read as a literal "&": all three go, and the blank before them stays.
    EXPECT_EQ(removeChar("Save &As &&", '&'), "Save As ");
    EXPECT_EQ(removeChar("", '&'), "");
    EXPECT_EQ(removeChar(nullptr, '&'), "");
}

TEST(CheckIdentifier, AcceptsIdentifiersAndRefusesWithMessage257) {
    struct Case {
        const char* name;
        int answer;
    };
    // The first character must be a letter, so "1a" and "_a" are refused; digits and underscores
    // may follow, as in "B2_".
    const Case cases[] =
        {
            {"a_1", 1}, {"Main", 1}, {"x", 1},         {"B2_", 1}, {"", 0},
            {"1a", 0},  {"_a", 0},   {"a b", 0},       {"a-b", 0}, {"a.b", 0},
            {" a", 0},  {"a\t", 0},  {"\xE9t\xE9", 0},  // not letters in the default locale
        };
    for (const Case& c : cases) {
        // A new recorder for each name, so that the message count starts at zero.
        MessageBoxRecorder recorder;
        int owner = 0;
        EXPECT_EQ(checkIdentifier(&owner, c.name), c.answer) << c.name;
        if (c.answer == 1) {
            EXPECT_TRUE(recorder.messages().empty()) << c.name;
            // An accepted name shows nothing, so there is no message to look at below.
            continue;
        }
        ASSERT_EQ(recorder.messages().size(), 1u) << c.name;
        const MessageRequest& shown = recorder.messages()[0];
        EXPECT_EQ(shown.stringId, 257u);
        EXPECT_EQ(shown.text,
                  "Invalid name entered. Blanks and special characters are not allowed.");
        EXPECT_EQ(shown.owner, &owner);
        EXPECT_EQ(shown.style, unsigned(MessageStyleExclamation));
    }
    MessageBoxRecorder recorder;
    // A null name is refused like an empty one, with the same message and no crash on the missing
    // owner.
    EXPECT_EQ(checkIdentifier(nullptr, nullptr), 0);
    EXPECT_EQ(recorder.ids(), std::vector<unsigned>{257u});
}

TEST(MakeCommand, GivesTheDefaultOfEachCompilerChoice) {
    struct Case {
        int index;
        const char* compiler;
        const char* home;
        const char* command;
    };
    // For indexes 0 to 3 the compiler's name decides, not the index: index 0 gives nmake.pif with
    // "Microsoft" and make.pif with null. A home with a blank puts the whole path in quotes. Index
    // 4 gives a cmd.exe line that does not use the home, and the indexes tried outside 0 to 4 give
    // an empty command.
    const Case cases[] = {
        {0, "Microsoft", "C:\\VELSANT", "C:\\VELSANT\\nmake.pif"},
        {3, "Micro", "C:\\VELSANT", "C:\\VELSANT\\nmake.pif"},
        {2, "Borland", "C:\\VELSANT", "C:\\VELSANT\\make.pif"},
        {1, "microsoft", "C:\\VELSANT", "C:\\VELSANT\\make.pif"},  // "Micro" is exact
        {2, "Borland", "C:\\Program Files\\Velsant", "\"C:\\Program Files\\Velsant\\make.pif\""},
        {4, "IBM", "C:\\VELSANT", "cmd.exe /c \"nmake & pause\""},
        {4, "Sun", "C:\\Program Files", "cmd.exe /c \"make & pause\""},
        {5, "Microsoft", "C:\\VELSANT", ""},
        {-1, "Microsoft", "C:\\VELSANT", ""},
        {0, nullptr, nullptr, "\\make.pif"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(makeCommand(c.index, c.compiler, c.home).data(), c.command) << c.index;
}

TEST(FontChoice, MapsFacesSizesAndWeights) {
    struct Case {
        const char* name;  // null: property absent
        const char* size;
        const char* style;
        const char* face;
        int points;
        int weight;
    };
    // Size 5 falls back to 12 while 6 is taken, so 6 is the smallest accepted size; text that is
    // no number falls back as well. Unknown faces give "MS Sans Serif", and only "BOLD" gives
    // weight 700.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "MS Sans Serif", 12, 400},
        {"Courier", "5", nullptr, "Courier New", 12, 400},
        {"Helvetica", "10", "BOLD", "Arial", 10, 700},
        {"TimesRoman", "6", "PLAIN", "Times New Roman", 6, 400},
        {"Dialog", "x", "ITALIC", "MS Sans Serif", 12, 400},
        {"Wingdings", "14", "BOLD", "MS Sans Serif", 14, 700},
        {"", "-3", "", "MS Sans Serif", 12, 400},
    };
    for (const Case& c : cases) {
        // A new object for each row, because a property set for one row would still be there when
        // the next needs it absent.
        ObjectInstance object;
        // Null leaves the property out altogether, while the last row sets it to an empty text;
        // both end in the default face.
        if (c.name)
            object.setProperty("FontName", c.name);
        if (c.size)
            object.setProperty("FontSize", c.size);
        if (c.style)
            object.setProperty("FontStyle", c.style);
        const FontChoice choice = fontChoiceFromProperties(&object);
        EXPECT_STREQ(choice.face, c.face) << (c.name ? c.name : "(none)");
        EXPECT_EQ(choice.points, c.points) << (c.name ? c.name : "(none)");
        EXPECT_EQ(choice.weight, c.weight) << (c.name ? c.name : "(none)");
    }
    EXPECT_STREQ(fontChoiceFromProperties(nullptr).face, "MS Sans Serif");
}

}  // namespace
