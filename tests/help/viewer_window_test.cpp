// The help viewer's windows under Wine: the frame and its buttons, links, history, search, the
// missing page message, pictures drawn from memory, scrolling keys and shut-down.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "help/viewer/help_frame.h"
#include "help/viewer/help_search_dialog.h"
#include "help/viewer/help_viewer.h"
#include "help/viewer/page_view.h"
#include "qarvo/controls/qarvo_buttons.h"
#include "qarvo/core/qarvo_app.h"
#include "qarvo/dialogs/qarvo_dialog_script.h"
#include "qarvo/layout/qarvo_scroll_bar.h"
#include "qarvo/layout/qarvo_sizer.h"
#include "qarvo/windows/qarvo_frame.h"
#include "tests/help/help_fixture.h"
#include "tests/support/message_pump.h"

namespace {

// A small .bmp: 2x2 pixels, 24 bits.
std::vector<unsigned char> smallBmp() {
    // The header takes 54 bytes, which is also the offset stored for the pixels; with 16 bytes of
    // pixels the stored file size is 70.
    std::vector<unsigned char> b = {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0,  0,
                                    2,   0,   0,  0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0,  0, 16, 0,
                                    0,   0,   0,  0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0,  0, 0,  0};
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 6; ++i)
            b.push_back(0x40);
        // Bitmap rows are padded to a multiple of four bytes: 6 bytes of colour and 2 of padding
        // make 8, and two rows make the 16 given in the header.
        b.push_back(0);
        b.push_back(0);
    }
    return b;
}

std::string longBody() {
    std::string body;
    // The page must be taller than the frame, because the scrolling test needs a scroll bar with a
    // maximum above 0.
    for (int i = 0; i < 120; ++i)
        body += "Line " + std::to_string(i) + " of a long page.\n\n";
    return body;
}

std::vector<std::string> pageSources() {
    // Tests rely on these details: page 1 links to both others and holds the only picture, page 2
    // has two keywords that contain "setup", and the contexts 505 and 506 differ from the page ids
    // they lead to.
    return {
        "id: 1\ntopic: index\ntitle: Contents\ncontents: yes\nkeywords: contents\n\n"
        "Start at [install|the install page] or read [long].\n\n@ picture=p.bmp\nA picture.\n",
        "id: 2\ntopic: install\ntitle: Install\nkeywords: install setup; setup\ncontexts: 505\n\n"
        "Back to [index].\n",
        "id: 3\ntopic: long\ntitle: Long\nkeywords: long page\ncontexts: 506\n\n" + longBody(),
    };
}

// One application and one owner window for the whole process (Wine is slow to destroy shown
// top-level windows without a window manager).
class HelpViewerTest : public ::testing::Test, public MessagePump {
protected:
    static void SetUpTestSuite() {
        // The array is writable and static, so the pointer handed to the application stays valid
        // for the whole process.
        static char empty[] = "";
        app_ = new QarvoApp(GetModuleHandleA(nullptr), nullptr, empty, SW_SHOWNORMAL);
        qarvoApp = app_;
        owner_ = new QarvoPopupFrame(nullptr, new QarvoSizer(10, 10, 300, 200), WS_OVERLAPPEDWINDOW,
                                     "owner");
        app_->setMainWindow(owner_);
        archive_ = new TempHelpFile("velsant.qvh");
        archive_->write(buildArchive(pageSources(), {{"p.bmp", smallBmp()}}));
    }
    static void TearDownTestSuite() {
        // The viewer is closed before the archive object it was reading from is deleted.
        closeHelpViewer();
        delete archive_;
    }
    void SetUp() override {
        // The viewer is given the folder, not the file. It is set before each test because the
        // last test points it elsewhere. An open frame is not closed here, so its page, history
        // and search text carry over to the next test.
        setHelpFilePath(std::filesystem::path(archive_->path()).parent_path().string());
        drain();
    }
    // Null stands for both no viewer and a viewer without a frame.
    HelpFrame* frame() { return helpViewer() ? helpViewer()->frame() : nullptr; }
    void command(int id) {
        HelpToolBar* bar = frame()->toolBar();
        // Sends what a click on the button would send, straight to the tool bar. It needs an open
        // frame, and the queue is drained so that the effects are complete when the caller checks
        // them.
        SendMessageA(bar->hwnd(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     LPARAM(bar->button(id)->hwnd()));
        drain();
    }
    bool backEnabled() {
        return IsWindowEnabled(frame()->toolBar()->button(kHelpBack)->hwnd()) != 0;
    }
    // Clicks the first link segment whose target is the page.
    bool clickLinkTo(uint32_t page) {
        PageView* view = frame()->pageView();
        const PageLayout* layout = view->layout();
        for (int32_t l = 0; l < layout->lineCount(); ++l)
            for (int32_t s = 0; s < layout->line(l)->segmentCount; ++s) {
                const LineSegment* seg = layout->line(l)->segment(s);
                if (seg->linkTarget == int32_t(page)) {
                    // One pixel inside the corner, so that the point is within the segment and not
                    // on its edge.
                    SendMessageA(view->hwnd(), WM_LBUTTONDOWN, MK_LBUTTON,
                                 MAKELPARAM(seg->rect.left + 1, seg->rect.top + 1));
                    drain();
                    // The click can change the page, so the layout and segment pointers are not
                    // used after it.
                    return true;
                }
            }
        return false;
    }
    static QarvoApp* app_;
    static QarvoPopupFrame* owner_;
    static TempHelpFile* archive_;
};

QarvoApp* HelpViewerTest::app_ = nullptr;
QarvoPopupFrame* HelpViewerTest::owner_ = nullptr;
TempHelpFile* HelpViewerTest::archive_ = nullptr;

}  // namespace

TEST_F(HelpViewerTest, TheContentsOpenAtTheScreenPlacementAndLinksBackAndButtonsNavigate) {
    // Records the message boxes shown during the test; the check at the end expects none.
    QarvoDialogScript script;
    showHelpTopic(-1);
    drain();
    ASSERT_NE(frame(), nullptr);
    RECT r;
    GetWindowRect(frame()->hwnd(), &r);
    int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    EXPECT_EQ(r.left, w / 2);
    // The same sums as helpFramePlacement, on the real screen size. The order of multiplying and
    // dividing matters, since whole-number division drops the remainder.
    EXPECT_EQ(r.top, h - (15 * h) / 16);
    EXPECT_EQ(r.right - r.left, w / 2 - w / 20);
    EXPECT_EQ(r.bottom - r.top, h - h / 4);
    EXPECT_EQ(frame()->shownPageId(), 1u);
    EXPECT_FALSE(backEnabled());

    ASSERT_TRUE(clickLinkTo(2));
    EXPECT_EQ(frame()->shownPageId(), 2u);
    EXPECT_TRUE(backEnabled());
    command(kHelpContents);
    EXPECT_EQ(frame()->shownPageId(), 1u);
    command(kHelpBack);  // "Contents" was not recorded: Back returns to the first page
    EXPECT_EQ(frame()->shownPageId(), 1u);
    // The link had made the history 1, 2; Back took 2 off, so only the first page is left and the
    // button is disabled.
    EXPECT_FALSE(backEnabled());

    // Next follows the archive order, 1, 2, 3, and then starts again at 1; Previous from page 1
    // wraps the other way to 3.
    command(kHelpNext);
    EXPECT_EQ(frame()->shownPageId(), 2u);
    command(kHelpNext);
    command(kHelpNext);
    EXPECT_EQ(frame()->shownPageId(), 1u);  // wrapped
    command(kHelpPrevious);
    EXPECT_EQ(frame()->shownPageId(), 3u);

    // A second request brings the frame to the new page and records it.
    showHelpTopic(505);
    drain();
    EXPECT_EQ(frame()->shownPageId(), 2u);
    EXPECT_TRUE(backEnabled());
    EXPECT_TRUE(script.shown().empty());
}

TEST_F(HelpViewerTest, AMissingPageIsReportedAndChangesNothing) {
    QarvoDialogScript script;
    showHelpTopic(-1);
    drain();
    ASSERT_NE(frame(), nullptr);
    // An earlier test may have left the frame open on another page, so the page and depth are read
    // here instead of assumed.
    uint32_t shown = frame()->shownPageId();
    int depth = frame()->history().depth();
    // No page has the id 77. The call answers 0 after one message and must leave both the page and
    // the history as they were.
    EXPECT_EQ(frame()->goToPage(77), 0);
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_STREQ(script.shown()[0].text.c_str(), "Page Not Found");
    EXPECT_STREQ(script.shown()[0].caption.c_str(), "Message");
    EXPECT_EQ(frame()->shownPageId(), shown);
    EXPECT_EQ(frame()->history().depth(), depth);
    // An unknown context on an open frame: the same message, nothing else.
    EXPECT_EQ(helpViewer()->showTopic(9999), 0);
    // With no frame open, an unknown topic opens the contents instead, as the test of the closed
    // frame shows.
    EXPECT_EQ(script.shown().size(), 2u);
}

TEST_F(HelpViewerTest, SearchListsMatchesInArchiveOrderAndGoOpensThePage) {
    showHelpTopic(-1);
    drain();
    ASSERT_NE(frame(), nullptr);
    command(kHelpSearch);
    // The search dialog does not block: the command returns while it is still open, so the test
    // can drive it by messages.
    HelpSearchDialog* dialog = frame()->searchDialog();
    ASSERT_NE(dialog, nullptr);
    command(kHelpSearch);
    EXPECT_EQ(frame()->searchDialog(), dialog);  // the open dialog, not a second one
    // An empty text matches every keyword. This holds because no earlier test types a search text,
    // which would still be there on opening.
    EXPECT_EQ(dialog->matches().size(), frame()->archive()->keywordTable().size());

    // Control 40 is the text field, 22 the list of matches and 23 the button that clears the text.
    HWND edit = GetDlgItem(dialog->hwnd(), 40);
    SetWindowTextA(edit, "  SETUP ");
    drain();
    ASSERT_EQ(dialog->matches().size(), 2u);
    EXPECT_EQ(dialog->matches()[0].text, "install setup");
    EXPECT_EQ(SendMessageA(GetDlgItem(dialog->hwnd(), 22), LB_GETCOUNT, 0, 0), 2);
    // Both matches lead to page 2, so the result is the same whichever entry is taken.
    SendMessageA(dialog->hwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    drain();
    EXPECT_EQ(frame()->searchDialog(), nullptr);
    EXPECT_EQ(frame()->shownPageId(), 2u);

    // Opened again, the dialog shows the last text, filtered.
    command(kHelpSearch);
    ASSERT_NE(frame()->searchDialog(), nullptr);
    // The text is kept as typed, with its blanks and capitals; only the matching ignores them.
    EXPECT_EQ(frame()->searchDialog()->text(), "  SETUP ");
    EXPECT_EQ(frame()->searchDialog()->matches().size(), 2u);
    SendMessageA(frame()->searchDialog()->hwnd(), WM_COMMAND, MAKEWPARAM(23, BN_CLICKED), 0);
    drain();
    EXPECT_EQ(frame()->searchDialog()->text(), "");
    SetWindowTextA(GetDlgItem(frame()->searchDialog()->hwnd(), 40), "nothing matches");
    drain();
    EXPECT_TRUE(frame()->searchDialog()->matches().empty());
    // With no match to open, the button still closes the dialog and the page stays.
    SendMessageA(frame()->searchDialog()->hwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    drain();
    EXPECT_EQ(frame()->searchDialog(), nullptr);
    EXPECT_EQ(frame()->shownPageId(), 2u);
}

TEST_F(HelpViewerTest, PicturesAreDrawnFromMemoryAndTheEndKeyShowsTheLastLine) {
    namespace fs = std::filesystem;
    // A file left by an earlier run would make the later check fail, so it is removed first.
    fs::remove("temp.bmp");
    showHelpTopic(-1);
    drain();
    ASSERT_NE(frame(), nullptr);
    // An open frame may be showing another page, and only the contents page has the picture.
    command(kHelpContents);
    PageView* view = frame()->pageView();
    // Marking the whole view as invalid and then updating it makes the view paint at once, so the
    // picture has been drawn before the file is looked for.
    InvalidateRect(view->hwnd(), nullptr, TRUE);
    UpdateWindow(view->hwnd());
    drain();
    EXPECT_FALSE(fs::exists("temp.bmp"));
    // The picture's frame is drawn in blue at the left of its line.
    const PageLayout* layout = view->layout();
    // Stays -1 when no line has a picture, which the check after the loop turns into a failure.
    int32_t pictureLine = -1;
    for (int32_t l = 0; l < layout->lineCount(); ++l)
        if (layout->line(l)->pictureId)
            pictureLine = l;
    ASSERT_GE(pictureLine, 0);

    ASSERT_EQ(helpViewer()->showTopic(506), 1);
    drain();
    // The view is asked for again after the page change; the layout taken above belonged to the
    // contents page.
    view = frame()->pageView();
    QarvoScrollBar* bar = view->vertScrollBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_GT(bar->max(), 0);
    SendMessageA(view->hwnd(), WM_KEYDOWN, VK_END, 0);
    drain();
    RECT client;
    GetClientRect(view->hwnd(), &client);
    // End puts the last line at the bottom of the view, not at its top. A client rectangle starts
    // at 0, so its bottom is the height.
    EXPECT_EQ(view->topLine(), view->layout()->lastTopLine(client.bottom));
    SendMessageA(view->hwnd(), WM_KEYDOWN, VK_HOME, 0);
    drain();
    EXPECT_EQ(view->topLine(), 0);
    SendMessageA(view->hwnd(), WM_KEYDOWN, VK_DOWN, 0);
    drain();
    EXPECT_EQ(view->topLine(), 1);
}

TEST_F(HelpViewerTest, AClosedFrameIsForgottenAndTheNextRequestStartsAFreshHistory) {
    showHelpTopic(-1);
    drain();
    ASSERT_NE(frame(), nullptr);
    SendMessageA(frame()->hwnd(), WM_CLOSE, 0, 0);
    drain();
    EXPECT_EQ(frame(), nullptr);
    showHelpTopic(505);
    drain();
    ASSERT_NE(frame(), nullptr);
    EXPECT_EQ(frame()->shownPageId(), 2u);
    // The new history holds page 2 alone; nothing of the closed frame's history is left to go back
    // to.
    EXPECT_EQ(frame()->history().depth(), 1);
    // A topic without a page opens the contents in a new frame, and answers 0.
    SendMessageA(frame()->hwnd(), WM_CLOSE, 0, 0);
    drain();
    // The viewer outlives its frame, so it can still be called here while no frame exists.
    EXPECT_EQ(helpViewer()->showTopic(4242), 0);
    drain();
    ASSERT_NE(frame(), nullptr);
    EXPECT_EQ(frame()->shownPageId(), 1u);
}

// This test destroys the owner window that the whole suite shares, so it has to run last. Tests
// run in the order of definition unless shuffled, and the name keeps it last when sorted too.
TEST_F(HelpViewerTest, ZzClosingTheOwnerWithTheFrameOpenThenShuttingDownRunsClean) {
    showHelpTopic(-1);
    drain();
    ASSERT_NE(frame(), nullptr);
    // Windows destroys owned windows together with their owner, so the frame goes without being
    // closed by the viewer, which has to notice it.
    DestroyWindow(owner_->hwnd());
    drain();
    EXPECT_EQ(frame(), nullptr);
    closeHelpViewer();
    EXPECT_EQ(helpViewer(), nullptr);

    // Without an archive every request does nothing.
    setHelpFilePath("Z:\\nonexistent-velsant-help");
    showHelpTopic(-1);
    // The request still creates a viewer, only without a frame; the suite's clean-up closes it.
    ASSERT_NE(helpViewer(), nullptr);
    EXPECT_EQ(frame(), nullptr);
    EXPECT_EQ(helpViewer()->showTopic(505), 0);
}
