// The source editor's font in the system options: what is read back from stored values, damaged
// ones included, and what the font dialog's answer stores.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "foundation/yxconvert.h"
#include "objects/object_instance.h"
#include "ui/editor/editor_font_option.h"

namespace {

// The property holds the face at index 0, the points at 1 and the weight at 2. The face alone
// decides whether a font is found: missing or unreadable numbers become 0, and numbers too large
// for an int stop at its limits.
TEST(EditorFontOption, ReadsTheStoredFontAndRefusesAnEmptyFace) {
    EditorFont font;
    EXPECT_FALSE(editorFontFromOptions(nullptr, font));
    const struct {
        std::vector<const char*> values;
        bool found;
        int points, weight;
    } cases[] = {
        {{}, false, 0, 0},
        {{"", "12", "700"}, false, 0, 0},
        {{"Arial", "12", "700"}, true, 12, 700},
        {{"Arial"}, true, 0, 0},
        {{"Arial", "ten", "bold"}, true, 0, 0},
        {{"Arial", "99999999999999", "-99999999999999"}, true, INT_MAX, INT_MIN},
    };
    for (const auto& c : cases) {
        ObjectInstance options;
        // Only the listed values are stored, so the first case leaves the property absent and
        // {"Arial"} leaves points and weight unset.
        for (unsigned i = 0; i < c.values.size(); ++i)
            options.setProperty("SrcEditorFont", YxCString(c.values[i]), i);
        EditorFont read;
        EXPECT_EQ(editorFontFromOptions(&options, read), c.found) << c.values.size();
        if (!c.found)
            continue;
        EXPECT_EQ(read.face, "Arial");
        EXPECT_EQ(read.points, c.points) << c.values[1];
        EXPECT_EQ(read.weight, c.weight);
    }
}

TEST(EditorFontOption, StoresWholePointsOverTheOldValues) {
    ObjectInstance options;
    for (unsigned i = 0; i < 4; ++i)
        options.setProperty("SrcEditorFont", YxCString("old"), i);
    // The size comes in tenths of a point: 145 is 14.5 points and is stored as 14, cut and not
    // rounded up.
    storeEditorFont(options, "Courier New", 145, 700);
    EditorFont read;
    ASSERT_TRUE(editorFontFromOptions(&options, read));
    EXPECT_EQ(read.face, "Courier New");
    EXPECT_EQ(read.points, 14);
    EXPECT_EQ(read.weight, 700);
    // The stored text is checked as well, because a reader that stops at the dot would also take
    // "14.5" for 14.
    EXPECT_EQ(toStdString(options.getProperty("SrcEditorFont", 1)), "14");
}

}  // namespace
