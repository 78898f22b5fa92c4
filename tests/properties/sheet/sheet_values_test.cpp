// The sheet's ready-made row values and editor kinds.
#include <climits>

#include "properties/sheet/sheet_editor.h"
#include "sheet_fixture.h"

// Each case takes a fresh row that starts at 3, so a parse that changed nothing would fail by
// showing 3. None of the texts is refused. Reading stops at the first character that is no digit,
// so "12abc" gives 12, and a text without leading digits gives 0. Values past either end of
// int32_t end at that limit.
TEST(SheetValues, NumberRowsReadLeadingDigitsAndClampToTheRange) {
    const struct {
        const char* text;
        int32_t value;
    } cases[] = {
        {"12abc", 12},
        {"abc", 0},
        {" -7", -7},
        {"+5", 5},
        {"", 0},
        {"99999999999", INT32_MAX},
        {"-99999999999", INT32_MIN},
        {"2147483647", INT32_MAX},
    };
    for (const auto& c : cases) {
        NumberSheetValue row("N", 3);
        EXPECT_EQ(row.parse(c.text), std::nullopt);
        EXPECT_EQ(row.value(), c.value) << c.text;
        EXPECT_EQ(row.format(), std::to_string(c.value));
    }
}

// Texts outside the accepted forms are not refused but turn the flag off: "tRUE" is accepted and
// shows "False".
TEST(SheetValues, FlagRowsSetOnlyOnTheirThreeExactForms) {
    // This row starts out true, so the first case, "yes", has to switch it off to pass.
    TrueFalseSheetValue trueFalse("T", true);
    OnOffSheetValue onOff("O");
    YesNoSheetValue yesNo("Y");
    const struct {
        FlagSheetValue* row;
        const char* text;
        bool flag;
        const char* shown;
    } cases[] = {
        {&trueFalse, "yes", false, "False"},  {&trueFalse, "true", true, "True"},
        {&trueFalse, "tRUE", false, "False"}, {&trueFalse, "TRUE", true, "True"},
        {&onOff, "ON", true, "On"},           {&onOff, "oN", false, "Off"},
        {&yesNo, "yes", true, "Yes"},         {&yesNo, "Yes ", false, "No"},
    };
    // The three rows are shared, so each case starts from the flag that the case before it left on
    // its row.
    for (const auto& c : cases) {
        EXPECT_EQ(c.row->parse(c.text), std::nullopt);
        EXPECT_EQ(c.row->flag(), c.flag) << c.text;
        EXPECT_EQ(c.row->format(), c.shown);
    }
    EXPECT_EQ(onOff.choices(), (ChoiceList{{"On", "Off"}}));
}

TEST(SheetValues, TextAndChoiceRows) {
    TextSheetValue text("T", "a");
    text.parse("b c");
    EXPECT_EQ(text.format(), "b c");
    // A choice row built without choices has no list to offer; it accepts the text, yet still
    // shows an empty one.
    ChoiceSheetValue choice("C");
    EXPECT_EQ(choice.parse("anything"), std::nullopt);
    EXPECT_EQ(choice.format(), "");
    EXPECT_EQ(choice.choices(), std::nullopt);
}

TEST_F(PropertySheetTest, ReadyMadeEditorsPlaceTheButtonBeforeOrAfterTheirControl) {
    const struct {
        // A plain function pointer takes only lambdas without captures, so a maker cannot use the
        // test's locals.
        std::unique_ptr<SheetEditor> (*make)();
        std::vector<std::string> calls;
    } cases[] = {
        {[] { return std::unique_ptr<SheetEditor>(new LineSheetEditor); },
         {"open 1", "ellipsis 0"}},
        {[] { return std::unique_ptr<SheetEditor>(new FieldSheetEditor); },
         {"open 1", "ellipsis 0"}},
        {[] { return std::unique_ptr<SheetEditor>(new ListSheetEditor); },
         {"open 2", "ellipsis 0"}},
        {[] { return std::unique_ptr<SheetEditor>(new ComboSheetEditor); },
         {"open 4", "ellipsis 0"}},
        {[] { return std::unique_ptr<SheetEditor>(new EllipsisSheetEditor); }, {"ellipsis 1"}},
        {[] { return std::unique_ptr<SheetEditor>(new LineEllipsisSheetEditor); },
         {"ellipsis 1", "open 1"}},
        {[] { return std::unique_ptr<SheetEditor>(new ListEllipsisSheetEditor); },
         {"ellipsis 1", "open 2"}},
        {[] { return std::unique_ptr<SheetEditor>(new ComboEllipsisSheetEditor); },
         {"ellipsis 1", "open 4"}},
    };
    TextSheetValue row("Anything");
    for (const auto& c : cases) {
        // The fixture's call log runs on across editors, and the comparison covers the whole log
        // in order.
        sheet.calls.clear();
        std::unique_ptr<SheetEditor> editor = c.make();
        editor->begin(sheet, row);
        EXPECT_EQ(sheet.calls, c.calls);
        EXPECT_EQ(editor->row(), &row);
    }
    // A list whose row has no definition opens with no choices.
    EXPECT_EQ(sheet.openedChoices, std::nullopt);
}
