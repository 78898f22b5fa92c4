// Status lines: the help table, the line's height and panes, pane text drawing, menu help from a
// table and from string resources (across the line and in a pane), the owner forwarding, the
// standard line's clock, NUM and CAP panes and its layout.
#include <cstring>
#include <ctime>
#include <string>

#include "controlpack/bars/menu_help_table.h"
#include "controlpack/bars/standard_panes.h"
#include "controlpack/bars/standard_status_line.h"
#include "controlpack/bars/status_line.h"
#include "controlpack/bars/status_pane.h"
#include "pack_fixture.h"
#include "qarvo/core/qarvo_timer.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/draw/qarvo_font.h"
#include "qarvo/layout/qarvo_sizer.h"
#include "qarvo/menus/qarvo_menu.h"
#include "qarvo/windows/qarvo_pane.h"
#include "ui/messages/string_table.h"

namespace {

const MenuHelpEntry kHelp[] = {
    {5, "Opens a file"},
    {6, "Saves the file"},
    {6, "second entry of id 6"},
    {0, nullptr},
};

TEST(MenuHelpTableTest, LooksUpTheFirstEntryAndKnowsWhenItIsEmpty) {
    MenuHelpTable table(kHelp);
    EXPECT_STREQ("Saves the file", table.textFor(6));
    EXPECT_EQ(nullptr, table.textFor(7));
    EXPECT_EQ(0, table.isEmpty());

    const MenuHelpEntry zeroFirst[] = {{0, "zero"}, {8, "eight"}, {0, nullptr}};
    table.set(zeroFirst);
    EXPECT_EQ(1, table.isEmpty());

    table.set(nullptr);
    EXPECT_EQ(1, table.isEmpty());
    EXPECT_EQ(nullptr, table.textFor(5));
    EXPECT_EQ(1, MenuHelpTable().isEmpty());
}

// A status line at the bottom of the host window, whose menu bar has items 5, 6 and 120.
class StatusTest : public PackTest {
protected:
    void SetUp() override {
        PackTest::SetUp();
        menu_ = new QarvoMenu(host_);
        QarvoMenu* file = new QarvoMenu();
        file->appendItem(5, "&Open", 0);
        file->appendItem(6, "&Save", 0);
        file->appendItem(120, "&Resource", 0);
        menu_->appendPopup(file, "&File");
        drain();
    }
    StatusLine* makeLine(DWORD flags = 0) {
        auto* line = new StatusLine(host_, bottomSizer(), flags, WS_CHILD | WS_VISIBLE, nullptr);
        drain();
        return line;
    }
    QarvoSizer* bottomSizer() {
        return new QarvoRelativeSizer(qarvoPlaceBottom, 0, host_->sizer());
    }
    // Sends the owner the notification of a menu item (flags 0), a popup or separator, or the
    // close.
    void select(int id, UINT flags = 0) {
        SendMessageA(host_->hwnd(), WM_MENUSELECT, MAKEWPARAM(id, flags),
                     reinterpret_cast<LPARAM>(menu_->handle()));
    }
    void closeMenu() { SendMessageA(host_->hwnd(), WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0); }
    static bool hasUpdate(HWND hwnd) { return GetUpdateRect(hwnd, nullptr, FALSE) != 0; }

    QarvoMenu* menu_ = nullptr;
};

TEST_F(StatusTest, HeightIsTheFontHeightPlusFramesAndMarginsAndTheLineSitsAtTheBottom) {
    StatusLine* line = makeLine();
    int expected = line->textHeight() + 8;
    EXPECT_EQ(expected, line->sizer()->size().cy);
    RECT client, lineRect;
    GetClientRect(host_->hwnd(), &client);
    GetWindowRect(line->hwnd(), &lineRect);
    MapWindowPoints(nullptr, host_->hwnd(), reinterpret_cast<POINT*>(&lineRect), 2);
    EXPECT_EQ(client.bottom, lineRect.bottom);
    EXPECT_EQ(expected, lineRect.bottom - lineRect.top);
    EXPECT_EQ(QarvoPoint(5, 4), line->margins());

    line->setMargins(QarvoSize(3, 1));  // top 3, bottom 1
    EXPECT_EQ(line->textHeight() + 4 + 3 + 1 + 2, line->sizer()->size().cy);
    EXPECT_EQ(QarvoPoint(8, 5), line->margins());

    // A new font gives the whole height again, frames and margins included.
    line->setFont(new QarvoFont("Arial", 240, 700));
    int big = line->textHeight();
    EXPECT_GT(big, expected - 8);
    EXPECT_EQ(big + 4 + 3 + 1 + 2, line->sizer()->size().cy);
    GetWindowRect(line->hwnd(), &lineRect);
    EXPECT_EQ(big + 10, lineRect.bottom - lineRect.top);
}

TEST_F(StatusTest, PanesAreFoundByIdAndOnlyTheFirstOfAnIdIsWritten) {
    StatusLine* line = makeLine();
    auto* first = new TextPane(line, qarvoPlaceLeft, "first pane", 562, paneClipped | 0x1);
    auto* second = new TextPane(line, qarvoPlaceLeft, "second", 562, 0);
    auto* other = new TextPane(line, qarvoPlaceFill, nullptr, 1, 0);
    EXPECT_EQ(first, line->paneById(562));
    EXPECT_EQ(other, line->paneById(1));
    EXPECT_EQ(nullptr, line->paneById(99));

    line->setPaneText(562, "x,y: (1, 2)");
    EXPECT_STREQ("x,y: (1, 2)", first->text());
    EXPECT_STREQ("", second->text());
    line->setPaneText(99, "nobody");  // no pane: nothing happens

    // Edge panes keep a 4-pixel gap sizer; the fill pane has none.
    EXPECT_NE(nullptr, first->gapSizer());
    EXPECT_EQ(nullptr, other->gapSizer());

    line->detachPane(562);
    EXPECT_EQ(second, line->paneById(562));
    EXPECT_EQ(line->root(), first->parent());  // detached, still in the tree
    line->deletePane(562);
    EXPECT_EQ(nullptr, line->paneById(562));
    EXPECT_EQ(1u, line->panes().size());  // only the fill pane is left
    paint(line->hwnd());
}

TEST_F(StatusTest, PaneTextRepaintsOnlyOnChangeAndAShorterTextErasesTheLongerOne) {
    StatusLine* line = makeLine();
    auto* pane = new TextPane(line, qarvoPlaceFill, nullptr, 0, 0);
    line->sizer()->rearrange();
    pane->setText("WWWWWWWWWWWW");
    paint(line->hwnd());
    QarvoRect wide = pane->lastTextRect();
    ASSERT_GT(wide.width(), 40);

    ValidateRect(line->hwnd(), nullptr);
    pane->setText("WWWWWWWWWWWW");
    EXPECT_FALSE(hasUpdate(line->hwnd()));  // same text: no repaint

    pane->setText("i");
    EXPECT_TRUE(hasUpdate(line->hwnd()));
    paint(line->hwnd());
    EXPECT_LT(pane->lastTextRect().width(), wide.width());
    PixelCopy pixels(line->hwnd());
    int y = wide.top() + wide.height() / 2;
    for (int x = pane->lastTextRect().right() + 2; x < wide.right(); x += 3)
        ASSERT_EQ(buttonFaceColour(), pixels.at(x, y)) << "old text left at x " << x;

    pane->setText(nullptr);
    EXPECT_STREQ("", pane->text());
    EXPECT_TRUE(pane->lastTextRect().isEmpty());
}

TEST_F(StatusTest, AClippedPaneKeepsALongTextInsideItself) {
    StatusLine* line = makeLine();
    auto* clipped = new TextPane(line, qarvoPlaceLeft, "abc", 1, paneClipped);
    auto* spilling = new TextPane(line, qarvoPlaceRight, "abc", 2, 0);
    line->sizer()->rearrange();
    clipped->setText("WWWWWWWWWWWWWWWW");
    spilling->setText("WWWWWWWWWWWWWWWW");
    paint(line->hwnd());
    PixelCopy pixels(line->hwnd());
    auto inkBetween = [&](int from, int to) {
        for (int x = from; x < to; ++x)
            for (int y = 4; y < pixels.height() - 3; ++y)
                if (pixels.at(x, y) == kBlack)
                    return true;
        return false;
    };
    EXPECT_FALSE(inkBetween(clipped->rect().right() + 1, clipped->rect().right() + 4));
    // Unclipped, the text runs out of the pane's left edge (it is left-aligned, so past the right).
    EXPECT_TRUE(inkBetween(spilling->rect().right() + 1, line->sizer()->size().cx));
}

TEST_F(StatusTest, TheLineDrawsItsEdgeLinesAndSunkenPaneFrames) {
    StatusLine* line = makeLine();
    auto* pane = new TextPane(line, qarvoPlaceFill, nullptr, 0, 0);
    line->sizer()->rearrange();
    paint(line->hwnd());
    PixelCopy pixels(line->hwnd());
    EXPECT_EQ(kBlack, pixels.at(10, 0));
    EXPECT_EQ(kWhite, pixels.at(10, 1));
    QarvoRect r = pane->rect();
    EXPECT_EQ(kGray, pixels.at(r.left() + 10, r.top()));          // sunken: shadow on top
    EXPECT_EQ(kGray, pixels.at(r.left(), r.top() + 5));           // and on the left
    EXPECT_EQ(kWhite, pixels.at(r.left() + 10, r.bottom() - 1));  // highlight at the bottom
    EXPECT_EQ(kWhite, pixels.at(r.right() - 1, r.top() + 5));     // and the right
}

TEST_F(StatusTest, LineHelpFromATableShowsAcrossTheLineAndEndsWhenTheMenuCloses) {
    StatusLine* line = makeLine();
    auto* pane = new TextPane(line, qarvoPlaceFill, nullptr, 0, 0);
    line->sizer()->rearrange();
    pane->setText("Ready");
    line->useLineHelp(kHelp);
    EXPECT_EQ(helpModeLine, line->helpMode());

    select(6);
    EXPECT_EQ(1, line->inMenu());
    EXPECT_EQ(1, line->lineHelpShown());
    EXPECT_STREQ("Saves the file", line->lineText());
    paint(line->hwnd());
    {
        // The panes are not drawn while the line shows help: no frame where the pane is.
        PixelCopy pixels(line->hwnd());
        EXPECT_EQ(buttonFaceColour(), pixels.at(pane->rect().right() - 1, pane->rect().top() + 3));
        // The help text starts 16 pixels from the left edge.
        int firstInk = -1;
        for (int x = 0; x < 60 && firstInk < 0; ++x)
            for (int y = 3; y < pixels.height() && firstInk < 0; ++y)
                if (pixels.at(x, y) != buttonFaceColour())
                    firstInk = x;
        EXPECT_GE(firstInk, 16);
        EXPECT_LE(firstInk, 20);
    }

    select(5, MF_POPUP);  // popups, separators and system-menu items change nothing
    select(0, MF_SEPARATOR);
    select(7, MF_SYSMENU);
    EXPECT_STREQ("Saves the file", line->lineText());

    select(77);  // not in the table: no text
    EXPECT_STREQ("", line->lineText());

    closeMenu();
    EXPECT_EQ(0, line->inMenu());
    EXPECT_EQ(0, line->lineHelpShown());
    EXPECT_STREQ("Ready", pane->text());
    paint(line->hwnd());
    PixelCopy pixels(line->hwnd());
    EXPECT_EQ(kWhite, pixels.at(pane->rect().right() - 1, pane->rect().top() + 3));

    line->endMenuHelp();
    EXPECT_EQ(helpModeNone, line->helpMode());
    EXPECT_EQ(1, line->helpTable().isEmpty());
    select(5);  // no longer registered
    EXPECT_EQ(0, line->inMenu());
}

TEST_F(StatusTest, PaneHelpShowsInThePaneAndGivesItsTextBack) {
    StatusLine* line = makeLine();
    auto* pane = new TextPane(line, qarvoPlaceFill, nullptr, 0, 0);
    line->sizer()->rearrange();
    pane->setText("Ready");
    paint(line->hwnd());
    line->usePaneHelp(0, kHelp);
    EXPECT_EQ(pane, line->helpPane());

    select(5);
    EXPECT_STREQ("Opens a file", pane->text());
    EXPECT_EQ(0, line->lineHelpShown());
    paint(line->hwnd());
    select(8);  // no help: the drawn text goes, the stored one stays
    EXPECT_TRUE(pane->lastTextRect().isEmpty());
    closeMenu();
    EXPECT_STREQ("Ready", pane->text());
    // The text comes back on the screen even though the stored text never changed.
    EXPECT_TRUE(hasUpdate(line->hwnd()));
    paint(line->hwnd());
    EXPECT_FALSE(pane->lastTextRect().isEmpty());

    closeMenu();  // a close without a tracking leaves the pane alone
    EXPECT_STREQ("Ready", pane->text());
}

// The first string of a system library's table, so that the resource path is exercised on a
// library the test does not build.
int firstStringOf(const char* library, char* text, int size) {
    HMODULE module = LoadLibraryA(library);
    if (!module)
        return -1;
    int found = -1;
    std::string entry;
    for (int id = 1; id < 40000 && found < 0; ++id) {
        if (loadStringResource(module, static_cast<unsigned>(id), entry)) {
            found = id;
            lstrcpynA(text, entry.c_str(), size);
        }
    }
    FreeLibrary(module);
    return found;
}

TEST_F(StatusTest, HelpFromStringResourcesUsesTheBaseIdAndTheNamedLibrary) {
    char expected[200] = {};
    int id = firstStringOf("shell32.dll", expected, sizeof expected);
    ASSERT_GT(id, 5);
    StatusLine* line = makeLine();
    line->useLineHelp(QarvoResId(id - 5, "shell32.dll"));
    select(5);
    EXPECT_STREQ(expected, line->lineText());
    select(6);  // base + 6 may or may not be a string; the line shows it or nothing
    char next[200] = {};
    HMODULE m = LoadLibraryA("shell32.dll");
    std::string entry;
    if (loadStringResource(m, static_cast<unsigned>(id + 1), entry))
        lstrcpynA(next, entry.c_str(), sizeof next);
    FreeLibrary(m);
    EXPECT_STREQ(next, line->lineText());
    closeMenu();
    EXPECT_EQ(0, line->lineHelpShown());

    // Without a library the program's own strings are used: this test has none, so item 120
    // (string resource 120 of the program) shows nothing until the menu closes.
    line->useLineHelp(QarvoResId(0));
    select(120);
    EXPECT_EQ(1, line->lineHelpShown());
    EXPECT_STREQ("", line->lineText());
    closeMenu();

    // A table whose first id is 0 counts as empty: help comes from the strings again.
    const MenuHelpEntry zeroFirst[] = {{0, "never"}, {120, "never"}, {0, nullptr}};
    line->useLineHelp(zeroFirst);
    select(120);
    EXPECT_STREQ("", line->lineText());
    closeMenu();
}

// A line that counts the notifications that reach it.
int gSelects = 0;
class CountingLine : public StatusLine {
public:
    using StatusLine::StatusLine;
    int menuSelect(QarvoEvent& event) override {
        ++gSelects;
        return StatusLine::menuSelect(event);
    }
};

TEST_F(StatusTest, ADeletedLineNoLongerGetsTheMenuNotifications) {
    gSelects = 0;
    auto* line = new CountingLine(host_, bottomSizer(), 0, WS_CHILD | WS_VISIBLE, nullptr);
    line->useLineHelp(kHelp);
    select(5);
    EXPECT_EQ(1, gSelects);
    delete line;  // while the menu is tracked
    select(6);
    closeMenu();
    EXPECT_EQ(1, gSelects);
}

TEST_F(StatusTest, CommandsAndMenuNotificationsGoOnToTheOwner) {
    StatusLine* line = makeLine();
    SendMessageA(line->hwnd(), WM_COMMAND, MAKEWPARAM(77, 0), 0);
    ASSERT_FALSE(host_->commands.empty());
    EXPECT_EQ(77, LOWORD(host_->commands.back().wParam));
    SendMessageA(line->hwnd(), WM_MENUSELECT, MAKEWPARAM(5, 0), 0);
    ASSERT_FALSE(host_->menuSelects.empty());
    EXPECT_EQ(5, LOWORD(host_->menuSelects.back().wParam));

    // Nested form: the owner is the parent's parent.
    auto* holder = new QarvoPane(host_, new QarvoSizer(0, 0, 300, 100), WS_CHILD | WS_VISIBLE);
    auto* nested = new StatusLine(NestedForm(), holder, new QarvoSizer(0, 60, 300, 21), 0,
                                  WS_CHILD | WS_VISIBLE, nullptr);
    EXPECT_EQ(host_, nested->owner());
    SendMessageA(nested->hwnd(), WM_COMMAND, MAKEWPARAM(78, 0), 0);
    EXPECT_EQ(78, LOWORD(host_->commands.back().wParam));
    nested->useLineHelp(kHelp);  // registers on the grandparent's menu
    select(6);
    EXPECT_STREQ("Saves the file", nested->lineText());
    closeMenu();
}

// ---- the standard status line ----

TEST(ClockFormatTest, TwelveAndTwentyFourHourDials) {
    struct Case {
        int twentyFour;
        int hour, minute;
        const char* text;
    } cases[] = {
        {0, 0, 5, "12:05 AM"},  {0, 12, 30, "12:30 PM"}, {0, 11, 59, "11:59 AM"},
        {0, 23, 0, "11:00 PM"}, {1, 9, 7, "09:07"},      {1, 0, 0, "00:00"},
    };
    for (const Case& c : cases) {
        ClockFormat f;
        f.twentyFourHour = c.twentyFour;
        std::tm t = {};
        t.tm_hour = c.hour;
        t.tm_min = c.minute;
        EXPECT_STREQ(c.text, f.format(t)) << c.hour << ":" << c.minute;
    }
}

class StandardLineTest : public StatusTest {
protected:
    StandardStatusLine* makeStandard(DWORD flags) {
        auto* line = new StandardStatusLine(host_, bottomSizer(), flags, WS_CHILD, nullptr);
        drain();
        return line;
    }
    static void setToggle(int key, bool on) {
        BYTE keys[256];
        GetKeyboardState(keys);
        keys[key] = static_cast<BYTE>(on ? (keys[key] | 1) : (keys[key] & ~1));
        SetKeyboardState(keys);
    }
};

TEST_F(StandardLineTest, ClockNumAndCapLineUpAlongTheRightAndTheMainPaneFillsTheRest) {
    StandardStatusLine* line =
        makeStandard(statusMainPane | statusNumLock | statusClock | statusCapsLock);
    ASSERT_EQ(4u, line->panes().size());
    auto* clock = dynamic_cast<TimePane*>(line->panes()[0]);
    auto* num = dynamic_cast<NumLockPane*>(line->panes()[1]);
    auto* cap = dynamic_cast<CapsLockPane*>(line->panes()[2]);
    ASSERT_TRUE(clock && num && cap);
    TextPane* main = line->paneById(0);
    ASSERT_EQ(line->panes()[3], main);
    EXPECT_EQ(0x401, main->paneFlags());
    EXPECT_EQ(0x804, clock->paneFlags());

    // A pane the creator adds before the first show still stands before the main pane.
    auto* extra = new TextPane(line, qarvoPlaceRight, "Extra", 7, 0);
    line->show(SW_SHOW);
    drain();
    int width = line->sizer()->size().cx;
    EXPECT_EQ(width - 5, clock->rect().right());
    EXPECT_EQ(clock->rect().left() - 4, num->rect().right());
    EXPECT_EQ(num->rect().left() - 4, cap->rect().right());
    EXPECT_EQ(cap->rect().left() - 4, extra->rect().right());
    EXPECT_EQ(5, main->rect().left());
    EXPECT_EQ(extra->rect().left() - 4, main->rect().right());  // the extra pane keeps its gap
    EXPECT_EQ(4, main->rect().top());
    EXPECT_EQ(line->sizer()->size().cy - 2, main->rect().bottom());

    EXPECT_EQ(500u, clock->timer()->period());
    EXPECT_EQ(1000u, num->timer()->period());
    EXPECT_EQ(1000u, cap->timer()->period());
    paint(line->hwnd());
}

TEST_F(StandardLineTest, TheClockReadsItsFormatFromWinIniAndRedrawsWhenTheMinuteChanges) {
    WriteProfileStringA("intl", "iTime", "1");
    WriteProfileStringA("intl", "sTime", ".;");       // cut to one character
    WriteProfileStringA("intl", "s2359", "p.m.xyz");  // cut to four
    StandardStatusLine* line = makeStandard(statusClock);
    auto* clock = static_cast<TimePane*>(line->panes()[0]);
    WriteProfileStringA("intl", "iTime", nullptr);
    WriteProfileStringA("intl", "sTime", nullptr);
    WriteProfileStringA("intl", "s2359", nullptr);
    EXPECT_EQ(1, clock->clockFormat().twentyFourHour);
    EXPECT_STREQ(".", clock->clockFormat().separator);
    EXPECT_STREQ("p.m.", clock->clockFormat().afternoon);
    EXPECT_STREQ("AM", clock->clockFormat().morning);

    line->show(SW_SHOW);
    paint(line->hwnd());
    std::time_t now = std::time(nullptr);
    std::tm local = *std::localtime(&now);
    char expected[16];
    std::snprintf(expected, sizeof expected, "%02d.%02d", local.tm_hour, local.tm_min);
    if (std::time(nullptr) / 60 == now / 60)  // the minute did not turn meanwhile
        EXPECT_STREQ(expected, clock->text());

    QarvoEvent tick = {0, 0, WM_TIMER, line->hwnd()};
    clock->setShownTime(0);
    ValidateRect(line->hwnd(), nullptr);
    clock->tick(tick);
    EXPECT_GE(clock->shownTime(), now);
    EXPECT_TRUE(hasUpdate(line->hwnd()));

    // No clock redraw while help covers the whole line.
    line->useLineHelp(kHelp);
    select(5);
    clock->setShownTime(0);
    ValidateRect(line->hwnd(), nullptr);
    clock->tick(tick);
    EXPECT_FALSE(hasUpdate(line->hwnd()));
    closeMenu();

    // With the defaults the 12-hour dial is back.
    StandardStatusLine* plain = makeStandard(statusClock);
    auto* plainClock = static_cast<TimePane*>(plain->panes()[0]);
    EXPECT_EQ(0, plainClock->clockFormat().twentyFourHour);
    EXPECT_STREQ(":", plainClock->clockFormat().separator);
}

TEST_F(StandardLineTest, NumAndCapShowTheToggleStateOfTheirKeys) {
    StandardStatusLine* line = makeStandard(statusMainPane | statusNumLock | statusCapsLock);
    line->show(SW_SHOW);
    auto* num = static_cast<NumLockPane*>(line->panes()[0]);
    auto* cap = static_cast<CapsLockPane*>(line->panes()[1]);
    int mmm = line->display()->textExtent("MMM").cx;
    EXPECT_EQ(mmm + 8, num->rect().width());

    setToggle(VK_NUMLOCK, true);
    setToggle(VK_CAPITAL, false);
    num->draw(nullptr);
    cap->draw(nullptr);
    EXPECT_STREQ("NUM", num->text());
    EXPECT_STREQ("", cap->text());  // off, no off text: only the frame

    setToggle(VK_NUMLOCK, false);
    setToggle(VK_CAPITAL, true);
    pumpFor(1100);  // the 1000 ms timers redraw both
    EXPECT_STREQ("", num->text());
    EXPECT_STREQ("CAP", cap->text());
    setToggle(VK_CAPITAL, false);

    // Own texts: the pane is as wide as the longer one in "M"s.
    auto* own = new CapsLockPane(line, qarvoPlaceRight, 9, "Caps", "lower case");
    EXPECT_STREQ("lower case", own->text());
    EXPECT_EQ(line->display()->textExtent("MMMMMMMMMM").cx + 8,
              static_cast<QarvoRelativeSizer*>(own->sizer())->value());
}

TEST_F(StandardLineTest, HelpFlagsChooseTheMainPaneOrTheWholeLine) {
    StandardStatusLine* inPane = makeStandard(statusPaneHelp);
    EXPECT_EQ(helpModePane, inPane->helpMode());
    inPane->show(SW_SHOW);
    inPane->setPaneText(0, "Ready");
    select(5);  // string resource 5 of the program: none, the pane's drawing is cleared
    EXPECT_STREQ("Ready", inPane->paneById(0)->text());
    inPane->paneById(0)->setText("Changed during the menu");
    closeMenu();
    EXPECT_STREQ("Ready", inPane->paneById(0)->text());
    delete inPane;

    StandardStatusLine* across = makeStandard(statusPaneHelp | statusLineHelp);
    EXPECT_EQ(helpModeLine, across->helpMode());
    select(5);
    EXPECT_EQ(1, across->lineHelpShown());
    closeMenu();
    EXPECT_EQ(0, across->lineHelpShown());
}

}  // namespace
