// Message boxes and common dialogs through the test hook (answered from its queue, or opened for
// real and dismissed), and the clipboard.
#include "qarvo/dialogs/qarvo_common_dialog.h"
#include "qarvo/dialogs/qarvo_dialog_script.h"
#include "qarvo/dialogs/qarvo_message_box.h"
#include "qarvo/draw/qarvo_font.h"
#include "qarvo/system/qarvo_clipboard.h"
#include "qarvo/system/qarvo_screen.h"
#include "tests/qarvo/core_fixture.h"

namespace {

// Runs message boxes and common dialogs while a QarvoDialogScript is in scope, which answers calls
// from a queue filled beforehand and records what they showed. Answers are used in the order they
// were queued, and a call that finds the queue empty gets the cancelling answer, except an OK-only
// box. After dismiss, the real dialog opens and is cancelled. The clipboard and dialog unit tests
// work without a script. The filter list holds pairs of label and pattern, closed by nulls.
const char* const textFilters[] = {"Text files", "*.txt", "All files", "*.*", nullptr, nullptr};

TEST_F(CoreTest, MessageBoxesTakeTheScriptsAnswersAndRecordWhatTheyShowed) {
    RecordingWindow main;
    QarvoDialogScript script;
    // This one answer is used up by the first box, so the next two meet an empty queue.
    script.pressButton(IDYES);
    QarvoMessageBox asked(nullptr, "Save changes?", "Velsant", MB_YESNOCANCEL | MB_ICONQUESTION);
    EXPECT_EQ(asked.answer(), IDYES);
    // With the queue empty: OK alone answers OK, anything else Cancel.
    EXPECT_EQ(QarvoMessageBox(&main, "Done", "Velsant", MB_OK).answer(), IDOK);
    EXPECT_EQ(QarvoMessageBox(&main, "Go on?", "Velsant", MB_OKCANCEL).answer(), IDCANCEL);
    ASSERT_EQ(script.shown().size(), 3u);
    const QarvoShownDialog& first = script.shown()[0];
    EXPECT_EQ(first.kind, QarvoDialogKind::messageBox);
    EXPECT_STREQ(first.text.c_str(), "Save changes?");
    EXPECT_STREQ(first.caption.c_str(), "Velsant");
    EXPECT_EQ(first.style, static_cast<UINT>(MB_YESNOCANCEL | MB_ICONQUESTION));
    EXPECT_EQ(first.owner, main.hwnd());  // no owner given: the main window owns it
    {
        QarvoDialogScript inner;  // scripts nest
        inner.pressButton(IDNO);
        EXPECT_EQ(QarvoMessageBox(&main, "x", "y", MB_YESNO).answer(), IDNO);
        EXPECT_EQ(QarvoDialogScript::active(), &inner);
    }
    EXPECT_EQ(QarvoDialogScript::active(), &script);
    // The box in the inner scope was answered by the inner script and adds nothing to this record.
    EXPECT_EQ(script.shown().size(), 3u);
}

TEST_F(CoreTest, CommonDialogsAnswerFromTheScript) {
    RecordingWindow owner;
    QarvoDialogScript script;
    char name[QarvoCommonDialog::nameSize] = {};
    script.chooseFile("C:\\work\\a.txt");
    EXPECT_TRUE(QarvoCommonDialog::openFile(&owner, "Open", "b.txt", textFilters, name));
    EXPECT_STREQ(name, "C:\\work\\a.txt");
    script.cancel();
    EXPECT_FALSE(QarvoCommonDialog::saveFile(&owner, "Save File As", "c.txt", textFilters, name));
    // A cancelled dialog leaves the buffer alone, so it still holds the path from openFile.
    EXPECT_STREQ(name, "C:\\work\\a.txt");

    script.chooseFont("Arial", 120, FW_BOLD, QarvoColour(RGB(1, 2, 3)));
    QarvoFontChoice font = QarvoCommonDialog::chooseFont(&owner, QarvoColour(0), nullptr);
    ASSERT_TRUE(font.ok);
    ASSERT_NE(font.font, nullptr);
    EXPECT_STREQ(font.font->faceName(), "Arial");
    EXPECT_EQ(font.font->pointSize(), 120);
    EXPECT_EQ(font.font->weight(), FW_BOLD);
    EXPECT_EQ(static_cast<COLORREF>(font.colour), RGB(1, 2, 3));
    // The chosen font is a new object that belongs to the caller.
    delete font.font;

    script.chooseColour(QarvoColour(RGB(9, 8, 7)));
    QarvoColourChoice colour = QarvoCommonDialog::chooseColour(&owner, QarvoColour(RGB(0, 0, 0)));
    EXPECT_TRUE(colour.ok);
    EXPECT_EQ(static_cast<COLORREF>(colour.colour), RGB(9, 8, 7));
    colour = QarvoCommonDialog::chooseColour(&owner, QarvoColour(RGB(5, 5, 5)));  // queue empty
    EXPECT_FALSE(colour.ok);
    // On cancel the colour passed in comes back, here RGB(5, 5, 5), not the earlier choice RGB(9,
    // 8, 7).
    EXPECT_EQ(static_cast<COLORREF>(colour.colour), RGB(5, 5, 5));

    // Cancelled calls are recorded too: open, save, font and two colour dialogs make five.
    ASSERT_EQ(script.shown().size(), 5u);
    EXPECT_EQ(script.shown()[0].kind, QarvoDialogKind::openFile);
    EXPECT_STREQ(script.shown()[0].text.c_str(), "b.txt");
    EXPECT_STREQ(script.shown()[0].caption.c_str(), "Open");
    EXPECT_EQ(script.shown()[1].kind, QarvoDialogKind::saveFile);
    EXPECT_EQ(script.shown()[2].kind, QarvoDialogKind::font);
    EXPECT_FALSE(script.shown()[0].realDialog);
}

// Each real dialog opens and is cancelled as soon as it is built.
TEST_F(CoreTest, EachRealCommonDialogOpensAndIsCancelledThroughTheHook) {
    RecordingWindow owner;
    char directory[MAX_PATH] = {};
    GetCurrentDirectoryA(sizeof directory, directory);
    QarvoDialogScript script;
    // A text that is not empty lets the check below detect a write to the buffer by a cancelled
    // dialog.
    char name[QarvoCommonDialog::nameSize] = "unchanged";
    // One dismissal for each of the open, save, font and colour calls; pending() must be back at 0
    // after them.
    for (int i = 0; i < 4; ++i)
        script.dismiss();
    EXPECT_FALSE(QarvoCommonDialog::openFile(&owner, "Open", nullptr, textFilters, name));
    EXPECT_FALSE(QarvoCommonDialog::saveFile(&owner, "Save File As", "x.txt", textFilters, name));
    EXPECT_STREQ(name, "unchanged");
    QarvoFont initial("Arial", 100, FW_NORMAL);
    QarvoFontChoice font = QarvoCommonDialog::chooseFont(&owner, QarvoColour(0), &initial);
    EXPECT_FALSE(font.ok);
    // Cancelling gives no font at all, not the initial one, so there is nothing to delete.
    EXPECT_EQ(font.font, nullptr);
    EXPECT_FALSE(QarvoCommonDialog::chooseColour(&owner, QarvoColour(RGB(1, 1, 1))).ok);
    ASSERT_EQ(script.shown().size(), 4u);
    for (const QarvoShownDialog& shown : script.shown())
        EXPECT_TRUE(shown.realDialog);
    EXPECT_EQ(script.pending(), 0);
    SetCurrentDirectoryA(directory);  // the file dialogs may have moved it

    // Without a printer (as under Wine) the print dialog is not ready, and the caller stops.
    QarvoPrintDialog print;
    // A dismissal is queued only if the dialog will really open. Otherwise it would stay in the
    // queue ahead of choosePrint, and the last run would take it.
    if (print.notReady()) {
        EXPECT_FALSE(print.run(&owner));
    } else {
        script.dismiss();
        EXPECT_FALSE(print.run(&owner));
    }
    script.choosePrint();
    // A scripted choice succeeds on both paths, even when the dialog was not ready.
    EXPECT_TRUE(print.run(&owner));
}

TEST_F(CoreTest, ClipboardTextMakesARoundTrip) {
    RecordingWindow owner;
    QarvoClipboard clipboard(&owner);
    ASSERT_TRUE(clipboard.setText("replace text\r\nsecond line"));
    EXPECT_TRUE(clipboard.hasText());
    EXPECT_STREQ(clipboard.text().c_str(), "replace text\r\nsecond line");
    // Empty text must replace the earlier text instead of leaving it there, and it is read back
    // through a clipboard object made without an owner.
    ASSERT_TRUE(clipboard.setText(""));
    EXPECT_STREQ(QarvoClipboard().text().c_str(), "");
}

TEST_F(CoreTest, DialogUnitsFollowTheBaseUnitsAndTheScreenIsMeasured) {
    struct Case {
        int x, y, baseX, baseY, cx, cy;
    };
    // Pixels are x * baseX / 4 and y * baseY / 8, rounded to the nearest: 12 * 8 / 4 = 24 and 12 *
    // 16 / 8 = 24. The last row gives 1.5 and 1.625, which must both become 2; cutting off the
    // fraction would give 1.
    const Case cases[] = {
        {12, 12, 8, 16, 24, 24},
        {4, 8, 6, 13, 6, 13},
        {0, 0, 7, 15, 0, 0},
        {1, 1, 6, 13, 2, 2},
    };
    for (const Case& c : cases) {
        QarvoSize px = QarvoDialogUnits::toPixels(c.x, c.y, QarvoSize(c.baseX, c.baseY));
        EXPECT_EQ(px.cx, c.cx) << c.x << "," << c.baseX;
        EXPECT_EQ(px.cy, c.cy) << c.y << "," << c.baseY;
    }
    LONG system = GetDialogBaseUnits();
    // Without explicit base units the system's are used: the low word holds the width, the high
    // word the height.
    QarvoDialogUnits plain(12, 12);
    EXPECT_EQ(plain.cx(), MulDiv(12, LOWORD(system), 4));
    EXPECT_EQ(plain.cy(), MulDiv(12, HIWORD(system), 8));
    EXPECT_GT(QarvoScreenInfo::width(), 0);
    EXPECT_GT(QarvoScreenInfo::height(), 0);
    EXPECT_GT(QarvoScreenInfo::pixelsPerInchY(), 0);
}

}  // namespace
