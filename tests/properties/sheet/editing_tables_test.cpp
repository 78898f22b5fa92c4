// The editing tables by kind: the control and button of a row, pictures, file filters, colour
// and font values, long values, source file names and the window's placement.
#include "properties/sheet/event_response_of.h"
#include "properties/sheet/object_manager_placement.h"
#include "properties/sheet/value_kinds.h"
#include "sheet_fixture.h"

namespace {

// Launcher stub that answers 1, meaning the value changed. It leaves the editor untouched, so a
// test sees just the refresh and the report that follow the answer.
int changedByLauncher(PropertyCellEditor&) {
    return 1;
}
// Answers 0, meaning nothing changed, so no report reaches the host.
int unchangedByLauncher(PropertyCellEditor&) {
    return 0;
}

}  // namespace

// Holds one "Thing" with a row for each editing case. A test opens a row by name, its load()
// drives the recording sheet, and the test reads back the control, button and picture that were
// asked for.
class EditingTablesTest : public PropertySheetTest {
protected:
    void SetUp() override {
        PropertySheetTest::SetUp();
        // Each entry runs name, kind, choices, defaults, listed, recreate, editor. ComboIndex and
        // LineIndex repeat the kind and choices of Index and differ in the last number, 3 and 1
        // against 0.
        define({{"Thing",
                 {{"Lines", 2},
                  {"Index", 4, {"A", "B"}},
                  {"Plain", 0},
                  {"Picked", 0, {"one", "two"}},
                  {"File", 7, {"bmp", "gif"}},
                  {"Font", 8},
                  {"Colour", 9},
                  {"Style", 13, {"ButtonStyle"}},
                  {"ModuleName", 18, {"!AAAA", "FLD_COMPLETE|FLD_STRIPLIT"}},
                  {"Mask", 18, {"999"}},
                  {"Opens", 21},
                  {"ComboIndex", 4, {"A", "B"}, {}, 1, 0, 3},
                  {"LineIndex", 4, {"A", "B"}, {}, 1, 0, 1},
                  {"onClick", 100, {"Window - w", "SourceCode - s"}}}}});
        // The rows are built from the definition that isA names, so this and define() must come
        // before show().
        thing.setProperty("isA", "Thing");
        thing.setProperty("Name", "T");
        root.setProperty("Name", "Demo");
        host.root = &root;
        // A kind without a launcher here gets no button. Kind 100 has one, yet onClick still opens
        // without a button while its value is empty.
        for (int kind : {2, 7, 8, 9, 13, 100})
            host.launchers[kind] = changedByLauncher;
        show(&thing);
    }
    // Clears the call log so that a test sees the calls of one load. The sheet's other recorded
    // fields keep their last values until the load sets them again.
    void open(const char* name) {
        sheet.calls.clear();
        row(name).load(sheet);
    }

    ObjectInstance root;
    ObjectInstance thing;
};

TEST_F(EditingTablesTest, EachKindOpensItsControlAndButton) {
    // Kind alone does not settle the mode. The three kind 4 rows open mode 2, 4 or 1 for editor 0,
    // 3 or 1, and the two kind 0 rows open mode 1 without choices (Plain) but 2 with them
    // (Picked).
    const struct {
        const char* name;
        int mode;
        int ellipsis;
    } cases[] = {
        {"Lines", 0, 1},   {"Index", 2, 0}, {"Plain", 1, 0},      {"Picked", 2, 0},
        {"File", 1, 1},    {"Font", 2, 1},  {"Colour", 2, 1},     {"Style", 0, 1},
        {"Mask", 1, 0},    {"Opens", 2, 0}, {"ComboIndex", 4, 0}, {"LineIndex", 1, 0},
        {"onClick", 2, 0},
    };
    for (const auto& c : cases) {
        open(c.name);
        // Comparing the whole log also fixes the order: the button is set before the control
        // opens, and no other logged call may slip in.
        EXPECT_EQ(sheet.calls, (std::vector<std::string>{"ellipsis " + std::to_string(c.ellipsis),
                                                         "open " + std::to_string(c.mode)}))
            << c.name;
    }
}

TEST_F(EditingTablesTest, ButtonsShowOnlyWhereALauncherAnswers) {
    // File showed its button in the table above; with the launcher of kind 7 gone, the same row
    // must ask for 0.
    host.launchers.erase(7);
    open("File");
    EXPECT_EQ(sheet.ellipsis, 0);
    // An event shows its button by its response: a Window response has one.
    thing.setProperty("onClick", "Window");
    host.eventCodes["Window"] = 11;
    // The launcher of kind 100 was there from the start, so the stored response is what turns the
    // flag from 0 to 1.
    open("onClick");
    EXPECT_EQ(sheet.ellipsis, 1);
}

TEST_F(EditingTablesTest, PictureRowsTakeTheirFlagWords) {
    open("ModuleName");
    // The first choice is the picture and the second holds flag words joined by a bar, which
    // become one number with two bits set, 0xC0000.
    EXPECT_EQ(sheet.picture, (EditPicture{0xC0000, "!AAAA"}));
    open("Mask");
    // Mask has a single choice, so there are no flag words and the number stays 0.
    EXPECT_EQ(sheet.picture, (EditPicture{0, "999"}));
    // Opened after Mask on purpose: the sheet still holds that picture, so a load that merely
    // skipped the picture would leave "999" behind.
    open("Plain");
    EXPECT_EQ(sheet.picture, std::nullopt);
}

TEST_F(EditingTablesTest, EllipsisReloadsTheRowInPlaceAndReportsTheChange) {
    open("Colour");
    // Drops the calls made by opening, leaving those of the button press.
    sheet.calls.clear();
    sheet.editor->onEllipsis();
    // A single refresh and no second "open": the control stays in place while its row is read
    // again.
    EXPECT_EQ(sheet.calls, std::vector<std::string>{"refresh Colour"});
    ASSERT_EQ(host.changes.size(), 1u);
    EXPECT_EQ(host.changes[0].second, 0);
    // Swapped while the editor is open, so the launcher has to be looked up at the press. The
    // change list is not cleared, hence a count that stays at 1.
    host.launchers[9] = unchangedByLauncher;
    sheet.editor->onEllipsis();
    EXPECT_EQ(host.changes.size(), 1u);
}

TEST(EditingTables, FileRowsFilterByTheirExtensions) {
    // The constructor takes the extensions as its second list, after an empty one, and the kind
    // last, whereas PropertyFixture puts choices third, straight after the kind.
    PropertyDefinition images("File", "", {}, {"bmp", "gif"}, 1, 0, 0, 7);
    FileChooserRequest request = fileChooserRequest(images);
    // The first extension gives the starting pattern, and each extension adds a filter whose label
    // equals its pattern.
    EXPECT_EQ(request.pattern, "*.bmp");
    using Filters = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(request.filters, (Filters{{"*.bmp", "*.bmp"}, {"*.gif", "*.gif"}}));
    PropertyDefinition any("File", "", {}, {}, 1, 0, 0, 7);
    // Without extensions the pattern is the bare prefix "*." and the filter list is empty.
    EXPECT_EQ(fileChooserRequest(any).pattern, "*.");
    EXPECT_TRUE(fileChooserRequest(any).filters.empty());
}

TEST(EditingTables, ColourAndFontValues) {
    // Text that does not parse gives black as a whole. "RGB(1,2" keeps neither 1 nor 2, and a
    // component of 300 is not clamped to 255.
    const struct {
        const char* text;
        RgbColour colour;
    } colours[] = {
        {"RGB(1,2,3)", {1, 2, 3}},   {"RED", {0, 0, 0}}, {"RGB(1,2", {0, 0, 0}},
        {"RGB(300,0,0)", {0, 0, 0}}, {"", {0, 0, 0}},
    };
    for (const auto& c : colours)
        EXPECT_EQ(colourOfText(c.text), c.colour) << c.text;
    EXPECT_EQ(colourText({10, 20, 30}), "RGB(10,20,30)");

    PropertyValue shortFont("Font", "Arial");
    // With one stored value the face is not picked up: the start is an empty face in black, not
    // "Arial".
    FontStart start = fontStartOf(shortFont);
    EXPECT_EQ(start.face, "");
    EXPECT_EQ(start.colour, (RgbColour{0, 0, 0}));
    // Storing grows the property from one value to three: face, size, colour. The size 125 is
    // stored as "12", a tenth without its remainder.
    storeChosenFont(shortFont, "Courier", 125, {1, 2, 3});
    ASSERT_EQ(shortFont.valueCount(), 3u);
    EXPECT_EQ(toStdString(shortFont.valueAt(1)), "12");
    EXPECT_EQ(toStdString(shortFont.valueAt(2)), "RGB(1,2,3)");
    // Now that the three values are there, the stored face is read back.
    EXPECT_EQ(fontStartOf(shortFont).face, "Courier");
}

TEST(EditingTables, LongValuesAreWholeNumbersInRange) {
    // Outer blanks and a leading sign are accepted, while trailing text or an inner blank rejects
    // the whole value. 2147483647 is the last number that fits; one more gives no value instead of
    // wrapping round. Empty text gives no value, not 0.
    const struct {
        const char* text;
        std::optional<int32_t> value;
    } cases[] = {
        {"12", 12},
        {" -7 ", -7},
        {"+3", 3},
        {"12abc", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"2147483647", INT32_MAX},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"1 2", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseLongValue(c.text), c.value) << c.text;
}

TEST_F(PropertySheetTest, SourceFileNamesFollowTheNearestModuleName) {
    ObjectInstance app;
    app.setProperty("isA", "Application");
    app.setProperty("Name", "Demo");
    // The root's own module name is passed over: its file is Demo.java, from Name.
    app.setProperty("ModuleName", "AppModule");
    ObjectInstance* win1 = add(app, "Windows", "Window", "Win1");
    win1->setProperty("ModuleName", "Win1");
    ObjectInstance* plain = add(app, "Windows", "Window", "Plain");
    // "Default" counts as no module name, so this window and the button inside it fall back to the
    // root's Demo.java.
    plain->setProperty("ModuleName", "Default");
    ObjectInstance* inPlain = add(*plain, "Controls", "Button", "B");
    ObjectInstance* inWin1 = add(*win1, "Controls", "Button", "C");
    ObjectInstance* hostile = add(app, "Windows", "Window", "Bad");
    // A module name with path parts yields an empty file name and does not fall back to Demo.java.
    hostile->setProperty("ModuleName", "../evil");
    const struct {
        ObjectInstance* object;
        const char* file;
    } cases[] = {
        {nullptr, ""},        {&app, "Demo.java"},    {win1, "Win1.java"}, {inWin1, "Win1.java"},
        {plain, "Demo.java"}, {inPlain, "Demo.java"}, {hostile, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sourceFileNameOf(c.object, &app, ".java"), c.file);

    // The backup name swaps the last character of the extension for a tilde, or appends ".~" when
    // there is no extension. The header name replaces the extension completely.
    EXPECT_EQ(backupNameOf("Win1.java"), "Win1.jav~");
    EXPECT_EQ(backupNameOf("Win1"), "Win1.~");
    EXPECT_EQ(headerNameOf("Win1.java"), "Win1.hpp");
}

TEST(ObjectManagerPlacement, StoredRectOrQuarterLayout) {
    // On an 800 by 600 screen the layout rect is a quarter wide and half high, 200 by 300. Layouts
    // 0 and 1 sit at the left, top and bottom; 2 and 3 at the right; 7 lands where 2 does. A
    // stored rect wins unless useLayout is set, and its absent numbers read as 0. One that starts
    // at x 2000, or whose x plus width passes the int range, moves to 100,100 and keeps its size.
    const struct {
        const char* stored;
        bool useLayout;
        int layout;
        WindowRect rect;
    } cases[] = {
        {"", false, 0, {0, 0, 200, 300}},
        {"", false, 1, {0, 300, 200, 300}},
        {"", false, 3, {600, 300, 200, 300}},
        {"", false, 7, {600, 0, 200, 300}},
        {"5 6 100 100", false, 0, {5, 6, 100, 100}},
        {"5 6 100 100", true, 2, {600, 0, 200, 300}},
        {"5 6", false, 0, {5, 6, 0, 0}},
        {"2000 6 100 100", false, 0, {100, 100, 100, 100}},
        {"1 1 2147483647 1", false, 0, {100, 100, 2147483647, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(objectManagerPlacement(c.stored, c.useLayout, c.layout, 800, 600), c.rect)
            << c.stored << " layout " << c.layout;
    }
}

TEST_F(PropertySheetTest, EventResponsesComeFromTheDefinitionsList) {
    // An entry reads "keyword - text", and a final Y in the text sets the response's flag: Window
    // has it, Dialog does not. "Plain entry" has no dash and so offers no keyword.
    define({{"Thing",
             {{"onClick",
               100,
               {"Plain entry", "Window - Show a windowY", "Dialog - Show a dialog",
                "Sound - Play a tuneY"}}}}});
    ObjectInstance thing;
    thing.setProperty("isA", "Thing");
    show(&thing);
    // Matching ignores case and returns the list's spelling, so "dialog" gives "Dialog". UserCode
    // is found although the list lacks it. Dialog's 12 differs from the 14 that the recording host
    // gives an unknown keyword.
    const struct {
        const char* stored;
        EventResponse response;
    } cases[] = {
        {"", {"", 0, false}},
        {"UserCode", {"UserCode", 3, true}},
        {"usercode", {"UserCode", 3, true}},
        {"Window", {"Window", 11, true}},
        {"dialog", {"Dialog", 12, false}},
        {"Sound", {"Sound", 14, true}},
        {"Plain entry", {"", 0, false}},
        {"Missing", {"", 0, false}},
    };
    for (const auto& c : cases) {
        row("onClick").setValue(0, c.stored);
        EventResponse got = eventResponseOf(&row("onClick"));
        EXPECT_EQ(got, c.response) << c.stored << " gave " << got.keyword << " " << got.code;
    }
    EXPECT_EQ(eventResponseOf(nullptr), EventResponse());
}
