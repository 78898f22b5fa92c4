// The source editor under Wine, on the rich edit and on the plain edit control: files in and
// out byte for byte, the limit, failed saves, Find and Replace through their dialogs, and Exit
// with changed text.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "foundation/file_io.h"
#include "qarvo/dialogs/qarvo_dialog_script.h"
#include "qarvo/system/qarvo_clipboard.h"
#include "tests/support/scratch_window_test.h"
#include "ui/editor/editor_message_ids.h"
#include "ui/editor/editor_resource_ids.h"
#include "ui/editor/find_dialogs.h"
#include "ui/editor/find_in_edit_control.h"
#include "ui/editor/source_editor_window.h"
#include "ui/messages/message_box_recorder.h"

namespace {

class SourceEditorTest : public ScratchWindowTest,
                         public ::testing::WithParamInterface<EditorControlKind> {
protected:
    void TearDown() override {
        if (editor_ && IsWindow(editor_->hwnd())) {
            editor_->editControl().setModified(false);
            DestroyWindow(editor_->hwnd());
        }
        ScratchWindowTest::TearDown();
    }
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
        return control.text().substr(start, end - start);
    }
    void command(HWND window, int id) {
        SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    }

    SourceEditorWindow* editor_ = nullptr;
    MessageBoxRecorder messages_;
};

TEST_P(SourceEditorTest, LoadAndSaveKeepTheBytes) {
    const std::string crlf = "class A {\r\n\tint x;\r\n}\r\n";
    const std::string lf = "a\nb\n";
    SourceEditorWindow& editor = open(put("a.java", crlf).c_str());
    EXPECT_EQ(editor.fileName(), path("a.java"));
    char title[300] = "";
    GetWindowTextA(editor.hwnd(), title, sizeof title);
    EXPECT_EQ(title, "Velsant Source Editor - " + path("a.java"));
    EXPECT_FALSE(editor.editControl().isModified());
    EXPECT_EQ(editor.editControl().text(), crlf);
    ASSERT_EQ(editor.editControl().saveFile(path("b.java").c_str()), 1);
    EXPECT_EQ(contents(path("b.java")), crlf);

    // A file of LF line ends comes back as it was, too.
    editor.loadFile(put("lf.java", lf).c_str());
    ASSERT_EQ(editor.editControl().saveFile(path("lf2.java").c_str()), 1);
    EXPECT_EQ(contents(path("lf2.java")), lf);
    EXPECT_EQ(editor.editControl().saveFile(""), 0);
    EXPECT_TRUE(messages_.ids().empty());
}

TEST_P(SourceEditorTest, AFileAtTheLimitIsRefusedAndTheTextKept) {
    SourceEditorWindow& editor = open(put("small.java", "keep").c_str());
    editor.loadFile(put("big.java", std::string(kSourceEditorLimit, 'x')).c_str());
    EXPECT_EQ(messages_.ids(), (std::vector<unsigned>{138}));
    EXPECT_EQ(editor.editControl().text(), "keep");
    EXPECT_EQ(editor.fileName(), path("small.java"));
    editor.loadFile(put("fits.java", std::string(kSourceEditorLimit - 1, 'y')).c_str());
    EXPECT_EQ(editor.editControl().text().size(), kSourceEditorLimit - 1);
    EXPECT_EQ(messages_.ids().size(), 1u);
}

TEST_P(SourceEditorTest, AFailedSaveKeepsTheModifiedFlag) {
    SourceEditorWindow& editor = open(put("ro.java", "old").c_str());
    SetFileAttributesA(path("ro.java").c_str(), FILE_ATTRIBUTE_READONLY);
    editor.editControl().setText("new");
    editor.editControl().setModified(true);
    EXPECT_EQ(editor.save(), 0);
    EXPECT_TRUE(editor.editControl().isModified());
    ASSERT_EQ(messages_.messages().size(), 1u);
    EXPECT_EQ(messages_.messages()[0].text, "Unable to save file");
    SetFileAttributesA(path("ro.java").c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(contents(path("ro.java")), "old");
}

TEST_P(SourceEditorTest, FindNextStartsAfterTheSelectionAndTheShellSearchesFromTheStart) {
    SourceEditorWindow& editor = open(put("f.java", "Find me, find me").c_str(), "FIND");
    SourceEditControl& control = editor.editControl();
    size_t start = 0, end = 0;
    control.getSelection(start, end);
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 4u);
    EXPECT_EQ(findInEditControl(control, "find", true, true, false), 1);
    control.getSelection(start, end);
    EXPECT_EQ(start, 9u);
    EXPECT_EQ(findInEditControl(control, "find", true, true, false), 0);
    ASSERT_EQ(messages_.messages().size(), 1u);
    EXPECT_EQ(messages_.messages()[0].text, "Unable to find string: find");
    EXPECT_EQ(messages_.messages()[0].caption, "Search");
}

TEST_P(SourceEditorTest, FindAndReplaceThroughTheirDialogsLeaveTheClipboardAlone) {
    SourceEditorWindow& editor = open(put("r.java", "ab ab ab").c_str());
    SourceEditControl& control = editor.editControl();
    QarvoClipboard clipboard;
    ASSERT_TRUE(clipboard.setText("user's text"));

    {
        FindDialog find(&editor, IDD_EDITOR_FIND);
        SetDlgItemTextA(find.hwnd(), IDC_FIND_TEXT, "AB");
        command(find.hwnd(), IDC_FIND_NEXT);
        EXPECT_EQ(selected(control), "ab");
        EXPECT_STREQ(editor.findText.c_str(), "AB");
    }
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
    SourceEditorWindow& editor = open(nullptr);
    char title[300] = "";
    GetWindowTextA(editor.hwnd(), title, sizeof title);
    EXPECT_STREQ(title, "Velsant Source Editor - <Untitled>");
    EXPECT_EQ(editor.editControl().text(), " ");
    editor.editControl().setModified(true);
    messages_.answer(msgEditorTextChanged, MessageButtonCancel);
    HWND window = editor.hwnd();
    SendMessageA(window, WM_COMMAND, CMD_EDITOR_EXIT, 0);
    EXPECT_TRUE(IsWindow(window));
    SendMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(window));
    EXPECT_EQ(messages_.ids(), (std::vector<unsigned>{msgEditorTextChanged, msgEditorTextChanged}));

    // Yes on an unnamed text offers Save As; choosing a name saves there.
    QarvoDialogScript script;
    script.chooseFile(path("chosen.java").c_str());
    messages_.answer(msgEditorTextChanged, MessageButtonYes);
    editor.editControl().setText("saved");
    editor.editControl().setModified(true);
    SendMessageA(window, WM_COMMAND, CMD_EDITOR_EXIT, 0);
    EXPECT_FALSE(IsWindow(window));
    editor_ = nullptr;
    EXPECT_EQ(contents(path("chosen.java")), "saved");
}

INSTANTIATE_TEST_SUITE_P(BothControls, SourceEditorTest,
                         ::testing::Values(EditorControlKind::automatic, EditorControlKind::plain),
                         [](const ::testing::TestParamInfo<EditorControlKind>& info) {
                             return info.param == EditorControlKind::plain ? "PlainEdit"
                                                                           : "RichEdit";
                         });

}  // namespace
