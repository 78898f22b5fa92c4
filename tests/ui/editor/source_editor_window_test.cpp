// The source editor under Wine, on the rich edit and on the plain edit control: files in and
// out byte for byte, the limit, failed saves, Find and Replace through their dialogs, and Exit
// with changed text, the font of the system options, Open's filter and the main window's edit
// items.
#include <windows.h>

#include <richedit.h>

#include <gtest/gtest.h>

#include <string>

#include "foundation/file_io.h"
#include "foundation/yxconvert.h"
#include "objects/object_instance.h"
#include "qarvo/dialogs/qarvo_dialog_script.h"
#include "qarvo/layout/qarvo_sizer.h"
#include "qarvo/windows/qarvo_form_window.h"
#include "qarvo/system/qarvo_clipboard.h"
#include "shell/state/program_state.h"
#include "tests/support/scratch_window_test.h"
#include "ui/editor/editor_message_ids.h"
#include "ui/editor/editor_resource_ids.h"
#include "ui/editor/find_dialogs.h"
#include "ui/editor/find_in_edit_control.h"
#include "ui/editor/source_editor_window.h"
#include "ui/messages/message_box_recorder.h"

namespace {

// The beep hook is a free function, so it counts in a variable outside the fixture, which SetUp
// sets back to 0.
int beeps = 0;
void countBeep() {
    ++beeps;
}

// Each test runs once for each kind of edit control, which open() takes from GetParam(). The
// fixture tracks one editor window at a time in editor_, and message boxes land in messages_
// instead of waiting for a user.
class SourceEditorTest : public ScratchWindowTest,
                         public ::testing::WithParamInterface<EditorControlKind> {
protected:
    void SetUp() override {
        ScratchWindowTest::SetUp();
        // The global points into this fixture, so TearDown must clear it before options_ goes
        // away.
        systemOptions = &options_;
        beeps = 0;
        previousBeep_ = setEditorBeep(countBeep);
    }
    void TearDown() override {
        // The window goes first, while the options and the beep hook it may use are still in
        // place.
        close();
        setEditorBeep(previousBeep_);
        systemOptions = nullptr;
        ScratchWindowTest::TearDown();
    }
    void close() {
        if (editor_ && IsWindow(editor_->hwnd())) {
            // With the flag cleared there is no changed text to ask about while the window goes
            // down.
            editor_->editControl().setModified(false);
            DestroyWindow(editor_->hwnd());
        }
        editor_ = nullptr;
    }
    // The pointer to an earlier window is overwritten, so a test that opens a second one calls
    // close() first.
    SourceEditorWindow& open(const char* path, const char* textToFind = nullptr) {
        editor_ = new SourceEditorWindow(nullptr, "", path, textToFind, GetParam());
        return *editor_;
    }
    static std::string contents(const std::string& path) {
        std::string bytes;
        readWholeFile(path, bytes);
        return bytes;
    }
    static std::string selected(SourceEditControl& control) {
        size_t start = 0, end = 0;
        control.getSelection(start, end);
        // The offsets index into text() and the end is exclusive: 0 and 4 in "Find me" give
        // "Find".
        return control.text().substr(start, end - start);
    }
    void command(HWND window, int id) {
        // The command is sent and not posted, so it has been handled in full when this returns.
        SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    }

    // The control's font: face, whole points and boldness. The rich edit control reports its
    // default character format, the plain edit control its font.
    struct ShownFont {
        std::string face;
        int points = 0;
        bool bold = false;
        bool operator==(const ShownFont& other) const {
            return face == other.face && points == other.points && bold == other.bold;
        }
        // Lets a failed comparison print the font in words instead of raw bytes.
        friend void PrintTo(const ShownFont& font, std::ostream* out) {
            *out << font.face << " " << font.points << (font.bold ? " bold" : "");
        }
    };
    static ShownFont controlFont(SourceEditControl& control) {
        ShownFont shown;
        if (control.isRichEdit()) {
            CHARFORMATA format = {};
            // The control tells the version of the structure by its size, so this must be set
            // before the message is sent.
            format.cbSize = sizeof format;
            SendMessageA(control.hwnd(), EM_GETCHARFORMAT, SCF_DEFAULT, LPARAM(&format));
            shown.face = format.szFaceName;
            // A point is 20 twips, and the added 10 rounds to the nearest point: 285 gives 295 /
            // 20 = 14.
            shown.points = (format.yHeight + 10) / 20;  // twips
            shown.bold = (format.dwEffects & CFE_BOLD) != 0;
            return shown;
        }
        LOGFONTA font = {};
        // A control that was never given a font answers null; the structure then stays zeroed,
        // with an empty face and 0 points.
        if (HFONT handle = HFONT(SendMessageA(control.hwnd(), WM_GETFONT, 0, 0)))
            GetObjectA(handle, sizeof font, &font);
        HDC screen = GetDC(nullptr);
        const int perInch = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
        shown.face = font.lfFaceName;
        // A negative height is that of the characters in pixels. At 96 pixels per inch, 14 points
        // are 19 pixels, and 19 * 72 / 96 = 14.25 rounds back to 14.
        shown.points = MulDiv(font.lfHeight < 0 ? -font.lfHeight : font.lfHeight, 72, perInch);
        shown.bold = font.lfWeight >= FW_BOLD;
        return shown;
    }
    std::string fontOption(unsigned index) {
        return toStdString(options_.getProperty("SrcEditorFont", index));
    }

    SourceEditorWindow* editor_ = nullptr;
    MessageBoxRecorder messages_;
    ObjectInstance options_;
    EditorBeep previousBeep_ = nullptr;
};

TEST_P(SourceEditorTest, LoadAndSaveKeepTheBytes) {
    const std::string crlf = "class A {\r\n\tint x;\r\n}\r\n";
    const std::string lf = "a\nb\n";
    SourceEditorWindow& editor = open(put("a.java", crlf).c_str());
    EXPECT_EQ(editor.fileName(), path("a.java"));
    char title[300] = "";
    GetWindowTextA(editor.hwnd(), title, sizeof title);
    EXPECT_EQ(title, "Velsant Source Editor - " + path("a.java"));
    // Loading puts text into the control but must not count as a change by the user.
    EXPECT_FALSE(editor.editControl().isModified());
    EXPECT_EQ(editor.editControl().text(), crlf);
    ASSERT_EQ(editor.editControl().saveFile(path("b.java").c_str()), 1);
    EXPECT_EQ(contents(path("b.java")), crlf);

    // A file of LF line ends comes back as it was, too.
    editor.loadFile(put("lf.java", lf).c_str());
    ASSERT_EQ(editor.editControl().saveFile(path("lf2.java").c_str()), 1);
    // No CR may have been added on the way through the control, though edit controls break lines
    // at CR LF.
    EXPECT_EQ(contents(path("lf2.java")), lf);
    // An empty path answers 0 and, as the next check shows, brings up no message.
    EXPECT_EQ(editor.editControl().saveFile(""), 0);
    EXPECT_TRUE(messages_.ids().empty());
}

TEST_P(SourceEditorTest, AFileAtTheLimitIsRefusedAndTheTextKept) {
    SourceEditorWindow& editor = open(put("small.java", "keep").c_str());
    // The limit itself is already too much: a file of kSourceEditorLimit bytes is refused, one
    // byte less is loaded.
    editor.loadFile(put("big.java", std::string(kSourceEditorLimit, 'x')).c_str());
    EXPECT_EQ(messages_.ids(), (std::vector<unsigned>{138}));
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(editor.editControl().text(), "keep");
    // The name stays along with the text; otherwise the next save would write the kept text over
    // the refused file.
    EXPECT_EQ(editor.fileName(), path("small.java"));
    editor.loadFile(put("fits.java", std::string(kSourceEditorLimit - 1, 'y')).c_str());
    EXPECT_EQ(editor.editControl().text().size(), kSourceEditorLimit - 1);
    EXPECT_EQ(messages_.ids().size(), 1u);
    // A missing file and one holding a NUL byte are refused without a beep.
    editor.loadFile(path("missing.java").c_str());
    // The length is given because the string would otherwise be built only up to the NUL.
    editor.loadFile(put("nul.java", std::string("a\0b", 3)).c_str());
    // All three refusals share one message, so only the beep sets the oversized file apart.
    EXPECT_EQ(messages_.ids(), (std::vector<unsigned>{138, 138, 138}));
    EXPECT_EQ(beeps, 1);
}

TEST_P(SourceEditorTest, AFailedSaveKeepsTheModifiedFlag) {
    SourceEditorWindow& editor = open(put("ro.java", "old").c_str());
    // The read-only attribute makes the write fail while the file can still be read.
    SetFileAttributesA(path("ro.java").c_str(), FILE_ATTRIBUTE_READONLY);
    editor.editControl().setText("new");
    // Set after the text, so that it does not matter what setText does to the flag.
    editor.editControl().setModified(true);
    EXPECT_EQ(editor.save(), 0);
    EXPECT_TRUE(editor.editControl().isModified());
    ASSERT_EQ(messages_.messages().size(), 1u);
    EXPECT_EQ(messages_.messages()[0].text, "Unable to save file");
    // Windows does not delete read-only files, so the attribute is taken off for the clean-up.
    SetFileAttributesA(path("ro.java").c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(contents(path("ro.java")), "old");
}

TEST_P(SourceEditorTest, FindNextStartsAfterTheSelectionAndTheShellSearchesFromTheStart) {
    // The text passed at opening is searched for from the start and without regard to case, so
    // "FIND" selects 0 to 4.
    SourceEditorWindow& editor = open(put("f.java", "Find me, find me").c_str(), "FIND");
    SourceEditControl& control = editor.editControl();
    size_t start = 0, end = 0;
    control.getSelection(start, end);
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 4u);
    // The search goes on behind the selection's end at 4 and finds the second word at 9.
    EXPECT_EQ(findInEditControl(control, "find", true, true, false), 1);
    control.getSelection(start, end);
    EXPECT_EQ(start, 9u);
    // Nothing follows the match at 9 to 13. The search does not start over from the top: it
    // answers 0 and shows one message.
    EXPECT_EQ(findInEditControl(control, "find", true, true, false), 0);
    ASSERT_EQ(messages_.messages().size(), 1u);
    EXPECT_EQ(messages_.messages()[0].text, "Unable to find string: find");
    EXPECT_EQ(messages_.messages()[0].caption, "Search");
}

TEST_P(SourceEditorTest, FindAndReplaceThroughTheirDialogsLeaveTheClipboardAlone) {
    SourceEditorWindow& editor = open(put("r.java", "ab ab ab").c_str());
    SourceEditControl& control = editor.editControl();
    QarvoClipboard clipboard;
    // The user's text goes in first; it must still be there after all replacements, so none of
    // them may go through the clipboard.
    ASSERT_TRUE(clipboard.setText("user's text"));

    {
        // The inner block ends this dialog before the Replace dialog is made. What remains is
        // editor.findText, from which the next dialog fills its field.
        FindDialog find(&editor, IDD_EDITOR_FIND);
        SetDlgItemTextA(find.hwnd(), IDC_FIND_TEXT, "AB");
        command(find.hwnd(), IDC_FIND_NEXT);
        EXPECT_EQ(selected(control), "ab");
        EXPECT_STREQ(editor.findText.c_str(), "AB");
    }
    // Takes back the selection that the Find dialog made.
    control.setSelection(0, 0);
    {
        ReplaceDialog replace(&editor);
        char shown[16] = "";
        GetDlgItemTextA(replace.hwnd(), IDC_FIND_TEXT, shown, sizeof shown);
        EXPECT_STREQ(shown, "AB");  // carried over from the Find dialog
        const struct {
            const char* text;
            size_t selectionStart, selectionEnd;
            const char* find;
            const char* replacement;
            int button;
            const char* expected;
            const char* selectedAfter;
        } cases[] = {
            {"ab ab ab", 0, 0, "AB", "X", IDC_REPLACE_ALL, "X X X", "X"},
            {"aaaa", 0, 0, "aa", "b", IDC_REPLACE_ALL, "bb", "b"},
            // Replace puts the replacement over the selection and finds the next one.
            {"one two one", 0, 3, "one", "1", IDC_REPLACE_ONE, "1 two one", "one"},
        };
        // Replace All goes on behind each replacement: "aaaa" holds "aa" at 0 and 2, not at 1,
        // which gives "bb" with the last "b" selected. For a single Replace, "one" at 0 to 3
        // becomes "1" and the "one" now at 6 is selected, ready for the next press.
        for (const auto& c : cases) {
            control.setText(c.text);
            control.setSelection(c.selectionStart, c.selectionEnd);
            SetDlgItemTextA(replace.hwnd(), IDC_FIND_TEXT, c.find);
            SetDlgItemTextA(replace.hwnd(), IDC_REPLACE_TEXT, c.replacement);
            command(replace.hwnd(), c.button);
            EXPECT_EQ(control.text(), c.expected) << c.text;
            EXPECT_EQ(selected(control), c.selectedAfter) << c.text;
        }
    }
    EXPECT_STREQ(clipboard.text().c_str(), "user's text");
}

TEST_P(SourceEditorTest, ExitWithChangesAsksAndCancelKeepsTheWindow) {
    // Without a path the window starts with a single blank as its text and <Untitled> in its
    // title.
    SourceEditorWindow& editor = open(nullptr);
    char title[300] = "";
    GetWindowTextA(editor.hwnd(), title, sizeof title);
    EXPECT_STREQ(title, "Velsant Source Editor - <Untitled>");
    EXPECT_EQ(editor.editControl().text(), " ");
    editor.editControl().setModified(true);
    // This answer has to serve both questions below, one from the Exit command and one from
    // WM_CLOSE. Both ways out must ask, and Cancel must stop both.
    messages_.answer(msgEditorTextChanged, MessageButtonCancel);
    HWND window = editor.hwnd();
    SendMessageA(window, WM_COMMAND, CMD_EDITOR_EXIT, 0);
    EXPECT_TRUE(IsWindow(window));
    SendMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(window));
    EXPECT_EQ(messages_.ids(), (std::vector<unsigned>{msgEditorTextChanged, msgEditorTextChanged}));

    // Yes on an unnamed text offers Save As; choosing a name saves there.
    QarvoDialogScript script;
    // The file name is queued before Exit is sent, because the Save As dialog opens and is
    // answered inside that call.
    script.chooseFile(path("chosen.java").c_str());
    messages_.answer(msgEditorTextChanged, MessageButtonYes);
    editor.editControl().setText("saved");
    editor.editControl().setModified(true);
    SendMessageA(window, WM_COMMAND, CMD_EDITOR_EXIT, 0);
    EXPECT_FALSE(IsWindow(window));
    // The window is already gone, so the pointer is dropped to keep close() from reading through
    // it in TearDown.
    editor_ = nullptr;
    EXPECT_EQ(contents(path("chosen.java")), "saved");
}

TEST_P(SourceEditorTest, TheChosenFontIsStoredAppliedAndUsedByTheNextWindow) {
    SourceEditorWindow& first = open(nullptr);
    // The font of a control with nothing stored in the options, kept for the comparison at the
    // end.
    const ShownFont before = controlFont(first.editControl());

    // Cancelling the dialog stores nothing.
    QarvoDialogScript script;
    script.cancel();
    SendMessageA(first.hwnd(), WM_COMMAND, CMD_EDITOR_FONT, 0);
    // The property must be absent altogether, not present with empty values.
    EXPECT_EQ(options_.findProperty("SrcEditorFont"), nullptr);

    script.chooseFont("Courier New", 145, FW_BOLD, QarvoColour(0, 0, 255));
    SendMessageA(first.hwnd(), WM_COMMAND, CMD_EDITOR_FONT, 0);
    // The cancelled dialog counts as the first one shown, so the font choice is at index 1.
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_EQ(script.shown()[1].kind, QarvoDialogKind::font);
    EXPECT_EQ(script.shown()[1].owner, first.hwnd());
    EXPECT_EQ(std::vector<std::string>({fontOption(0), fontOption(1), fontOption(2)}),
              (std::vector<std::string>{"Courier New", "14", "700"}));
    // 145 tenths of a point are cut to 14, and the control must show the same whole size that was
    // stored.
    const ShownFont chosen{"Courier New", 14, true};
    EXPECT_EQ(controlFont(first.editControl()), chosen);
    close();

    // This is a new window, so it can have the font only from the stored options.
    SourceEditorWindow& next = open(put("n.java", "x").c_str());
    EXPECT_EQ(controlFont(next.editControl()), chosen);
    close();

    // With an empty face the control keeps the font it is made with.
    options_.setProperty("SrcEditorFont", YxCString(""), 0);
    // Only the face was emptied; "14" and "700" are still stored. They must be ignored too, so the
    // control looks as it did before any choice.
    SourceEditorWindow& plain = open(nullptr);
    EXPECT_EQ(controlFont(plain.editControl()), before);
}

TEST_P(SourceEditorTest, OpenOffersTheSourceExtensionAndLoadsTheChosenFile) {
    // The option holds the extension with its dot, and the dialog is offered "*" followed by it.
    options_.setProperty("SourceExtension", YxCString(".jav"));
    SourceEditorWindow& editor = open(nullptr);
    QarvoDialogScript script;
    // put() writes the file and gives its path, so the scripted choice names a file that can be
    // loaded.
    script.chooseFile(put("o.jav", "opened").c_str());
    SendMessageA(editor.hwnd(), WM_COMMAND, CMD_EDITOR_OPEN, 0);
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].kind, QarvoDialogKind::openFile);
    EXPECT_STREQ(script.shown()[0].caption.c_str(), "Open File");
    EXPECT_STREQ(script.shown()[0].text.c_str(), "*.jav");
    EXPECT_EQ(editor.editControl().text(), "opened");
    EXPECT_EQ(editor.fileName(), path("o.jav"));
}

TEST_P(SourceEditorTest, BecomingActiveEnablesTheMainWindowsEditItems) {
    QarvoFormWindow main(nullptr, new QarvoSizer(0, 0, 200, 100), WS_OVERLAPPEDWINDOW, "Main", 0);
    HMENU bar = CreateMenu();
    HMENU edit = CreatePopupMenu();
    const UINT items[] = {CMD_EDITOR_UNDO, CMD_EDITOR_CUT, CMD_EDITOR_COPY, CMD_EDITOR_PASTE,
                          CMD_EDITOR_DELETE};
    for (UINT id : items)
        AppendMenuA(edit, MF_STRING, id, "item");
    AppendMenuA(bar, MF_POPUP, UINT_PTR(edit), "&Edit");
    // The window now owns the bar and the popup in it and destroys both when it goes, so the test
    // does not free them.
    SetMenu(main.hwnd(), bar);
    app_->setMainWindow(&main);
    SourceEditorWindow& editor = open(nullptr);
    const auto enabledItems = [&] {
        std::vector<UINT> enabled;
        for (UINT id : items) {
            // A search by command also looks into the popups, so the bar's handle is enough.
            if (!(GetMenuState(bar, id, MF_BYCOMMAND) & MF_GRAYED))
                enabled.push_back(id);
        }
        return enabled;
    };
    // Losing activation enables nothing. Both ways of becoming active enable the same four items,
    // and Copy stays grey.
    const struct {
        WPARAM state;
        std::vector<UINT> enabled;
    } cases[] = {
        {WA_INACTIVE, {}},
        {WA_ACTIVE, {CMD_EDITOR_UNDO, CMD_EDITOR_CUT, CMD_EDITOR_PASTE, CMD_EDITOR_DELETE}},
        {WA_CLICKACTIVE, {CMD_EDITOR_UNDO, CMD_EDITOR_CUT, CMD_EDITOR_PASTE, CMD_EDITOR_DELETE}},
    };
    // Each case starts with all items grey, so an item found enabled can only come from that
    // case's message.
    for (const auto& c : cases) {
        for (UINT id : items)
            EnableMenuItem(bar, id, MF_BYCOMMAND | MF_GRAYED);
        // The message is sent directly, so the result does not depend on the system really
        // activating the window.
        SendMessageA(editor.hwnd(), WM_ACTIVATE, c.state, 0);
        EXPECT_EQ(enabledItems(), c.enabled) << c.state;
    }
    // The main window is a local object. The application must let go of it before it is destroyed,
    // and before closing the editor sends further messages.
    app_->setMainWindow(nullptr);
    close();
}

// The last argument names the runs: the automatic kind is listed as RichEdit and the plain kind as
// PlainEdit. Test names may hold only letters, digits and underscores, and must differ from each
// other.
INSTANTIATE_TEST_SUITE_P(BothControls, SourceEditorTest,
                         ::testing::Values(EditorControlKind::automatic, EditorControlKind::plain),
                         [](const ::testing::TestParamInfo<EditorControlKind>& info) {
                             return info.param == EditorControlKind::plain ? "PlainEdit"
                                                                           : "RichEdit";
                         });

}  // namespace
