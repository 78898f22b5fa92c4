// The 3-D controls in a window: creation, the standard control messages, clicks by mouse and
// keyboard, radio behaviour, data binding, hover help and captions.
#include <cstring>
#include <string>

#include "controlpack/controls/bitmap_button.h"
#include "controlpack/controls/check_radio.h"
#include "controlpack/controls/group_panel.h"
#include "controlpack/controls/static_text3d.h"
#include "controlpack/frame/control_window_proc.h"
#include "pack_fixture.h"
#include "qarvo/draw/qarvo_bitmap.h"

namespace {

// No parent sizer is given, so the rectangle is fixed, in the coordinates of the window that the
// control is put in.
QarvoSizer* place(int x, int y, int w, int h) {
    return new QarvoSizer(x, y, w, h);
}

class ControlsTest : public PackTest {
protected:
    // The place is the same at each call, so a test that needs several boxes must delete one
    // before making the next.
    qCheckBox3d* check(DWORD style, int id = 101, const char* caption = "&Check") {
        auto* c = new qCheckBox3d(host_, place(10, 10, 150, 24), WS_VISIBLE | style, caption, id);
        drain();
        return c;
    }
    // Buttons are 24 high, so a test with two of them passes y values at least that far apart,
    // such as 40 and 70.
    qRadioButton3d* radio(DWORD style, int id, int y = 40) {
        auto* r = new qRadioButton3d(host_, place(10, y, 150, 24), WS_VISIBLE | style, "Radio", id);
        drain();
        return r;
    }
    int lastCommandId() const {
        return host_->commands.empty() ? -1 : LOWORD(host_->commands.back().wParam);
    }
};

TEST_F(ControlsTest, EveryKindMakesAPackWindowWithItsIdAndWithoutSiblingClipping) {
    // The order matters: the ids run from 11 to 17 in step with the array, and the loop below
    // counts along with it.
    QarvoWindow* made[] = {
        new qCheckBox3d(host_, place(10, 10, 120, 20), WS_VISIBLE | WS_CLIPSIBLINGS, "c", 11),
        new qRadioButton3d(host_, place(10, 30, 120, 20), WS_VISIBLE | WS_CLIPSIBLINGS, "r", 12),
        new qStaticText3d(host_, place(10, 50, 120, 20), WS_VISIBLE | WS_CLIPSIBLINGS, "s", 13),
        new qGroupBox3d(host_, place(10, 70, 120, 40), WS_VISIBLE | WS_CLIPSIBLINGS, "g", 14),
        new qPanel3d(host_, place(10, 110, 120, 40), WS_VISIBLE | WS_CLIPSIBLINGS, "p", 15),
        new qBitmapButton(host_, place(10, 150, 120, 30), WS_VISIBLE | WS_CLIPSIBLINGS, "b", 16,
                          nullptr),
        new ToolBarButton(host_, place(140, 150, 25, 25), WS_VISIBLE | WS_CLIPSIBLINGS, 17,
                          nullptr),
    };
    int id = 11;
    for (QarvoWindow* w : made) {
        ASSERT_TRUE(IsWindow(w->hwnd()));
        char cls[32] = {};
        GetClassNameA(w->hwnd(), cls, sizeof cls);
        EXPECT_STREQ("VisualCtrl", cls);
        EXPECT_EQ(id, GetWindowLongA(w->hwnd(), GWL_ID));
        // Every control was created with this style bit, so a clear bit shows that the control
        // itself took it out.
        EXPECT_EQ(0, GetWindowLongA(w->hwnd(), GWL_STYLE) & WS_CLIPSIBLINGS);
        EXPECT_EQ(8, static_cast<VisualCtrl*>(w)->creationKind());
        ++id;
    }
    // Painting with all seven kinds in place runs the drawing code of each one, including the
    // buttons that were given no bitmap.
    paint(host_->hwnd());
}

TEST_F(ControlsTest, TextMessagesReadAndWriteTheCaption) {
    qCheckBox3d* c = check(BS_AUTOCHECKBOX, 101, "Longer caption");
    HWND w = c->hwnd();
    char buffer[64];
    // The filler shows up a missing end mark and any write that should not have happened.
    std::memset(buffer, 'x', sizeof buffer);
    // GetWindowTextA goes through WM_GETTEXT and its answer.
    EXPECT_EQ(14, GetWindowTextA(w, buffer, sizeof buffer));
    EXPECT_STREQ("Longer caption", buffer);
    EXPECT_EQ(14, SendMessageA(w, WM_GETTEXTLENGTH, 0, 0));

    std::memset(buffer, 'x', sizeof buffer);
    // The size includes the end mark, so 5 leaves room for four characters, and the answer counts
    // only those.
    EXPECT_EQ(4, SendMessageA(w, WM_GETTEXT, 5, reinterpret_cast<LPARAM>(buffer)));
    EXPECT_STREQ("Long", buffer);
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(0, SendMessageA(w, WM_GETTEXT, 0, reinterpret_cast<LPARAM>(buffer)));
    // With a size of 0 there is no room even for the end mark, so the buffer must stay as it was.
    EXPECT_EQ('x', buffer[0]);

    EXPECT_TRUE(SetWindowTextA(w, "New"));
    EXPECT_STREQ("New", c->text().c_str());
    EXPECT_EQ(3, GetWindowTextLengthA(w));
    // A null text is an empty caption, not a crash.
    SendMessageA(w, WM_SETTEXT, 0, 0);
    EXPECT_STREQ("", c->text().c_str());
    EXPECT_EQ(0, GetWindowTextA(w, buffer, sizeof buffer));
    paint(w);
}

TEST_F(ControlsTest, ANewCaptionWithoutMnemonicLosesTheUnderline) {
    qCheckBox3d* c = check(BS_AUTOCHECKBOX, 101, "&File");
    // The same item serves every later caption, so the pointer is taken once and each new text
    // must also reset its mnemonic fields.
    TextItem3d* caption = c->captionItem();
    ASSERT_NE(nullptr, caption);
    EXPECT_STREQ("File", caption->displayText());
    EXPECT_EQ(1, caption->mnemonicFlag());
    EXPECT_EQ(0, caption->mnemonicIndex());
    SetWindowTextA(c->hwnd(), "Edit");
    EXPECT_EQ(0, caption->mnemonicFlag());
    SetWindowTextA(c->hwnd(), "Save && E&xit");
    EXPECT_STREQ("Save & Exit", caption->displayText());
    EXPECT_EQ(1, caption->mnemonicFlag());
    // The index counts in the displayed text, after the marks are gone: in "Save & Exit" the x is
    // at 8, while in the raw caption it stood at 10.
    EXPECT_EQ(8, caption->mnemonicIndex());
    SetWindowTextA(c->hwnd(), "A && B");
    EXPECT_STREQ("A & B", caption->displayText());
    // A doubled mark is only a way to write one, so it must not count as a mnemonic.
    EXPECT_EQ(0, caption->mnemonicFlag());
}

TEST_F(ControlsTest, CheckMessagesAndEnablingFollowTheFace) {
    qCheckBox3d* c = check(BS_AUTOCHECKBOX);
    HWND w = c->hwnd();
    EXPECT_EQ(BST_UNCHECKED, SendMessageA(w, BM_GETCHECK, 0, 0));
    SendMessageA(w, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(BST_CHECKED, SendMessageA(w, BM_GETCHECK, 0, 0));
    EXPECT_EQ(1, c->isChecked());
    SendMessageA(w, BM_SETSTATE, 1, 0);
    // The value 2 hides the check state but does not lose it: after the press ends the box is back
    // at 1.
    EXPECT_EQ(2, c->isChecked());  // shown pressed
    SendMessageA(w, BM_SETSTATE, 0, 0);
    EXPECT_EQ(1, c->isChecked());
    c->setCheck(0);
    EXPECT_EQ(0, c->isChecked());

    EXPECT_FALSE(c->captionItem()->grayed());
    EnableWindow(w, FALSE);
    // EnableWindow tells the control before it returns, so the new look can be read without
    // pumping messages.
    EXPECT_TRUE(c->captionItem()->grayed());
    EXPECT_EQ(0, c->isEnabled());
    paint(w);
    EnableWindow(w, TRUE);
    EXPECT_FALSE(c->captionItem()->grayed());
}

TEST_F(ControlsTest, MouseClicksNotifyTheParentAndToggleOnlyAutomaticBoxes) {
    // One click checks the automatic box. The manual one only reports the click and leaves the
    // change to its parent.
    struct Case {
        DWORD style;
        int checkedAfterOneClick;
    } cases[] = {{BS_AUTOCHECKBOX, 1}, {BS_CHECKBOX, 0}};
    for (const Case& k : cases) {
        // The host serves both cases, and the counts below are absolute, so commands from the
        // first case must not remain.
        host_->commands.clear();
        qCheckBox3d* c = check(k.style, 120);
        HWND w = c->hwnd();
        clickAt(w, 6, 12);
        EXPECT_EQ(k.checkedAfterOneClick, c->isChecked()) << k.style;
        ASSERT_EQ(1u, host_->commands.size());
        EXPECT_EQ(120, LOWORD(host_->commands[0].wParam));
        EXPECT_EQ(BN_CLICKED, HIWORD(host_->commands[0].wParam));
        // As with the standard controls, lParam carries the handle of the sender, and wParam its
        // id and the notification.
        EXPECT_EQ(reinterpret_cast<LPARAM>(w), host_->commands[0].lParam);
        clickAt(w, 6, 12);
        // This holds for both styles: the automatic box goes from 1 back to 0, and the manual one
        // never left 0.
        EXPECT_EQ(0, c->isChecked());
        EXPECT_EQ(2u, host_->commands.size());
        // The next case puts its box in the same place with the same id, so this one has to go
        // first.
        delete c;
    }
}

TEST_F(ControlsTest, ReleasingOffTheFaceRestoresTheStateAndSendsNothing) {
    qCheckBox3d* c = check(BS_AUTOCHECKBOX);
    HWND w = c->hwnd();
    press(w, 6, 12);
    EXPECT_EQ(2, c->isChecked());
    // The point lies far outside the 150 by 24 control. The press is still under way, so the face
    // only shows its old state again.
    SendMessageA(w, WM_MOUSEMOVE, MK_LBUTTON, at(400, 400));
    EXPECT_EQ(0, c->isChecked());
    // Back on the face during the same press: pressed again, and the release clicks.
    SendMessageA(w, WM_MOUSEMOVE, MK_LBUTTON, at(6, 12));
    EXPECT_EQ(2, c->isChecked());
    SendMessageA(w, WM_MOUSEMOVE, MK_LBUTTON, at(400, 400));
    release(w, 400, 400);
    // Through the whole press the state ran 0, 2, 0, 2, 0: the place of the release decides, not
    // that of the press.
    EXPECT_EQ(0, c->isChecked());
    EXPECT_TRUE(host_->commands.empty());

    // The right button is not a click and does not take the focus.
    SetFocus(host_->hwnd());
    EXPECT_EQ(0, SendMessageA(w, WM_RBUTTONDOWN, MK_RBUTTON, at(6, 12)));
    EXPECT_EQ(0, SendMessageA(w, WM_RBUTTONUP, 0, at(6, 12)));
    // The focus was put on the host just before, so a control that took it on a right click would
    // be found here.
    EXPECT_NE(w, GetFocus());
    EXPECT_TRUE(host_->commands.empty());
}

TEST_F(ControlsTest, TheSpaceBarClicksAndOnlyItsFirstRepeatShowsThePress) {
    qCheckBox3d* c = check(BS_AUTOCHECKBOX, 130);
    HWND w = c->hwnd();
    SetFocus(w);
    drain();
    EXPECT_EQ(0xC, SendMessageA(w, BM_GETSTATE, 0, 0) & 0xC);
    SendMessageA(w, BM_SETCHECK, 1, 0);
    // The check value is added to the two bits that the focused box already had: 0xC + 1 = 0xD.
    EXPECT_EQ(0xD, SendMessageA(w, BM_GETSTATE, 0, 0));
    // Unchecked again, so that the space bar click below has to bring it to 1.
    SendMessageA(w, BM_SETCHECK, 0, 0);

    SendMessageA(w, WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(2, c->isChecked());
    // Bit 30 of lParam says that the key was already down, which is how an automatic repeat
    // differs from a first press.
    SendMessageA(w, WM_KEYDOWN, VK_SPACE, 0x40000000);  // repeat
    EXPECT_EQ(2, c->isChecked());
    // A key release has bits 30 and 31 set. The click happens here and not at the press, so the
    // command is counted only after this.
    SendMessageA(w, WM_KEYUP, VK_SPACE, 0xC0000000);
    EXPECT_EQ(1, c->isChecked());
    ASSERT_EQ(1u, host_->commands.size());
    EXPECT_EQ(MAKEWPARAM(130, 0), host_->commands[0].wParam);

    // Another key first holds the latch: the space press shows nothing, its release still clicks.
    SendMessageA(w, WM_KEYDOWN, 'A', 0);
    SendMessageA(w, WM_KEYDOWN, VK_SPACE, 0);
    // Still 1 and not 2: the box is checked from the earlier click, and the press is not shown.
    EXPECT_EQ(1, c->isChecked());
    SendMessageA(w, WM_KEYUP, VK_SPACE, 0xC0000000);
    EXPECT_EQ(2u, host_->commands.size());
    // The latch is static and so shared by all buttons. The letter key is never released here, so
    // the release of the space bar must clear it, or the next test would start with a key held.
    EXPECT_EQ(0, Button3d::keyHeld());
}

TEST_F(ControlsTest, AutomaticRadioButtonsStayCheckedAndReportEveryClick) {
    qRadioButton3d* a = radio(BS_AUTORADIOBUTTON, 201, 40);
    qRadioButton3d* m = radio(BS_RADIOBUTTON, 202, 70);
    clickAt(a->hwnd(), 6, 12);
    EXPECT_EQ(1, a->isChecked());
    clickAt(a->hwnd(), 6, 12);
    // A second click would clear an automatic check box, but a radio button stays checked.
    EXPECT_EQ(1, a->isChecked());
    clickAt(m->hwnd(), 6, 12);
    EXPECT_EQ(0, m->isChecked());
    // Only click notifications are collected, so other commands to the host cannot shift the
    // order. The limit of 3 keeps the writes inside the array, and a missing click leaves a 0 that
    // fails below.
    int ids[3] = {};
    int n = 0;
    for (const QarvoEvent& e : host_->commands)
        if (n < 3 && HIWORD(e.wParam) == 0)
            ids[n++] = LOWORD(e.wParam);
    EXPECT_EQ(201, ids[0]);
    EXPECT_EQ(201, ids[1]);
    EXPECT_EQ(202, ids[2]);
    // The manual style ignores only clicks; the program can still check the button.
    m->setCheck(1);
    EXPECT_EQ(1, m->isChecked());
}

TEST_F(ControlsTest, BoundVariablesTravelThroughLoadAndStore) {
    qCheckBox3d* c = check(BS_AUTOCHECKBOX);
    int flag = 1;
    c->bind(&flag);
    // Loading carries the variable to the control and storing carries it back, so flag keeps its 1
    // until storeData() below.
    c->loadData();
    EXPECT_EQ(1, c->isChecked());
    c->setCheck(0);
    c->storeData();
    EXPECT_EQ(0, flag);

    qRadioButton3d* r1 = radio(BS_AUTORADIOBUTTON, 301, 40);
    qRadioButton3d* r2 = radio(BS_AUTORADIOBUTTON, 302, 70);
    // The variable shared by the two buttons holds the id of the checked one, not a flag.
    int chosen = 302;
    r1->bind(&chosen);
    r2->bind(&chosen);
    // Checked by hand first, so that loading has to clear it; otherwise the 0 below would prove
    // nothing.
    r1->setCheck(1);
    r1->loadData();  // the variable names the other button: unchecked
    r2->loadData();
    EXPECT_EQ(0, r1->isChecked());
    EXPECT_EQ(1, r2->isChecked());
    chosen = 0;
    // If an unchecked button wrote as well, the button stored last could wipe out the choice made
    // by another.
    r1->storeData();  // unchecked: leaves the variable alone
    EXPECT_EQ(0, chosen);
    r2->storeData();
    EXPECT_EQ(302, chosen);
}

TEST_F(ControlsTest, LeftTextPutsTheBoxAtTheRightEdge) {
    auto* c = new qCheckBox3d(host_, place(10, 10, 150, 24),
                              WS_VISIBLE | BS_AUTOCHECKBOX | BS_LEFTTEXT, "Left", 140);
    paint(c->hwnd());
    auto* face = static_cast<CheckItem*>(c->face());
    // The box is 13 wide and ends one pixel short of the edge: 136 to 149 in a control of 150.
    EXPECT_EQ(150 - 14, face->box().left);
    EXPECT_EQ(150 - 1, face->box().right);
    EXPECT_EQ(c->captionItem()->textPosition().x, 1);
}

TEST_F(ControlsTest, RestingOnAFaceSendsItsHelpAndLeavingClosesIt) {
    qCheckBox3d* c = check(BS_AUTOCHECKBOX, 150);
    SetCursorPos(1000, 760);  // away from the window, so the hover check ends the help
    SendMessageA(c->hwnd(), WM_MOUSEMOVE, 0, at(6, 12));
    ASSERT_EQ(1u, host_->menuSelects.size());
    // The id is in the low word and the high word is 0, so the whole value equals 150.
    EXPECT_EQ(150u, host_->menuSelects[0].wParam);
    ASSERT_NE(nullptr, c->face()->hoverTimer());
    // A second move while the help is shown sends nothing new.
    SendMessageA(c->hwnd(), WM_MOUSEMOVE, 0, at(7, 12));
    EXPECT_EQ(1u, host_->menuSelects.size());
    // The move was only sent, so the real pointer is not over the box. The wait gives the hover
    // timer time to run, notice this and close the help.
    pumpFor(1300);
    ASSERT_EQ(2u, host_->menuSelects.size());
    // A high word of 0xFFFF with an id of 0 is how WM_MENUSELECT reports a closed menu, so the
    // host can treat the end of hover help the same way.
    EXPECT_EQ(0xFFFF0000u, host_->menuSelects[1].wParam);
    EXPECT_EQ(nullptr, c->face()->hoverTimer());
    EXPECT_EQ(0, c->face()->isHovering());
}

TEST_F(ControlsTest, AFaceDestroyedWhileHoveredClosesTheHelp) {
    qCheckBox3d* c = check(BS_AUTOCHECKBOX, 151);
    SendMessageA(c->hwnd(), WM_MOUSEMOVE, 0, at(6, 12));
    ASSERT_EQ(1u, host_->menuSelects.size());
    delete c;
    // Nothing is pumped between the delete and this check, so the closing message must be sent
    // during destruction and not left to a timer.
    ASSERT_EQ(2u, host_->menuSelects.size());
    EXPECT_EQ(0xFFFF0000u, host_->menuSelects[1].wParam);
    pumpFor(700);  // the deleted face's timer is gone with it
    EXPECT_EQ(2u, host_->menuSelects.size());
}

TEST_F(ControlsTest, StaticControlsPassTheMouseAndTheFocusOn) {
    auto* g =
        new qGroupBox3d(host_, place(10, 10, 200, 80), WS_VISIBLE | QTXT3D_LEFT, "Group", 160);
    auto* p = new qPanel3d(host_, place(10, 100, 200, 60), WS_VISIBLE, "Panel", 161);
    auto* s =
        new qStaticText3d(host_, place(10, 170, 200, 20), WS_VISIBLE | SS_CENTER, "Static", 162);
    drain();
    // This answer makes the system offer the mouse to the window below, so controls inside a group
    // box or on a panel can still be clicked.
    EXPECT_EQ(HTTRANSPARENT, SendMessageA(g->hwnd(), WM_NCHITTEST, 0, 0));
    EXPECT_EQ(HTTRANSPARENT, SendMessageA(p->hwnd(), WM_NCHITTEST, 0, 0));
    // A result other than zero says that the background has been dealt with, so the system does
    // not fill it.
    EXPECT_EQ(1, SendMessageA(g->hwnd(), WM_ERASEBKGND, 0, 0));
    EXPECT_STREQ("Static", s->text().c_str());
    EnableWindow(s->hwnd(), FALSE);
    // A static control cannot take input, so the grayed caption is its visible sign of being
    // disabled.
    EXPECT_TRUE(s->captionItem()->grayed());
    paint(host_->hwnd());
}

TEST_F(ControlsTest, PanelWidthsComeFromTheStyleAndFollowSetStyle) {
    // The bevel width sits in the style from bit 3 and the border width from bit 11, so this
    // value, 16 + 2048, asks for a bevel of 2 and a border of 1.
    DWORD style = (2 << 3) | (1 << 11);
    auto* p = new qPanel3d(host_, place(10, 10, 100, 60), WS_VISIBLE | style, "", 170);
    EXPECT_EQ(2, p->bevel()->bevelWidth());
    EXPECT_EQ(1, p->bevel()->borderWidth());
    // The style still asks for a bevel of 2, but the width of 3 passed to the constructor wins.
    auto* q = new qPanel3d(host_, place(10, 80, 100, 60), WS_VISIBLE | style, "", 171, 3, 0);
    EXPECT_EQ(3, q->bevel()->bevelWidth());
    // A later style replaces both widths, including the one given to the constructor: 8 + 16384 /
    // 2 yields a bevel of 1 and a border of 4.
    SendMessageA(q->hwnd(), BM_SETSTYLE, (1 << 3) | (4 << 11), 1);
    EXPECT_EQ(1, q->bevel()->bevelWidth());
    EXPECT_EQ(4, q->bevel()->borderWidth());
}

}  // namespace
