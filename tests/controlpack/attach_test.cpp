// Attaching constructors: a 3-D control takes over an existing item window of a dialog.
#include "controlpack/controls/bitmap_button.h"
#include "controlpack/controls/check_radio.h"
#include "controlpack/controls/group_panel.h"
#include "controlpack/controls/static_text3d.h"
#include "pack_fixture.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/draw/qarvo_font.h"

namespace {

class AttachTest : public PackTest {
protected:
    // A plain system item of the host, as a dialog template would make it.
    HWND item(const char* cls, const char* text, int id, DWORD style, int y) {
        HWND w = CreateWindowA(cls, text, WS_CHILD | WS_VISIBLE | style, 10, y, 160, 22, host_->hwnd(),
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        SendMessageA(w, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(ANSI_VAR_FONT)), 0);
        return w;
    }
};

TEST_F(AttachTest, EveryKindTakesOverTheItemWithItsTextAndStyle) {
    item("BUTTON", "&Check", 601, BS_AUTOCHECKBOX, 10);
    item("BUTTON", "Radio", 602, BS_AUTORADIOBUTTON, 35);
    item("STATIC", "Static", 603, SS_RIGHT, 60);
    item("BUTTON", "Group", 604, QTXT3D_LEFT, 85);
    item("BUTTON", "Panel", 605, (2 << 3) | (1 << 11), 110);
    item("BUTTON", "Bitmap", 606, QBB_TWOSTATE, 135);
    int flag = 1;
    auto* c = new qCheckBox3d(host_, 601, &flag);
    auto* r = new qRadioButton3d(host_, 602);
    auto* s = new qStaticText3d(host_, 603);
    auto* g = new qGroupBox3d(host_, 604);
    auto* p = new qPanel3d(host_, 605);
    auto* b = new qBitmapButton(host_, 606, nullptr);
    drain();
    Control3d* all[] = {c, r, s, g, p, b};
    const char* captions[] = {"&Check", "Radio", "Static", "Group", "Panel", "Bitmap"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(9, all[i]->creationKind()) << i;
        EXPECT_EQ(all[i], QarvoWindow::fromHandle(GetDlgItem(host_->hwnd(), 601 + i)));
        EXPECT_STREQ(captions[i], all[i]->text().c_str());
        char text[32] = {};
        GetWindowTextA(all[i]->hwnd(), text, sizeof text);
        EXPECT_STREQ(captions[i], text);
        ASSERT_NE(nullptr, all[i]->display()->font());
        EXPECT_STRNE("", all[i]->display()->font()->faceName()) << "the item font is copied, item " << i;
    }
    // The bound variable checked the box at once; the style keeps the automatic behaviour.
    EXPECT_EQ(1, c->isChecked());
    EXPECT_NE(0u, c->style() & 0x8000);
    PackTest::clickAt(c->hwnd(), 6, 11);
    EXPECT_EQ(0, c->isChecked());
    c->storeData();
    EXPECT_EQ(0, flag);
    PackTest::clickAt(r->hwnd(), 6, 11);
    EXPECT_EQ(1, r->isChecked());
    EXPECT_EQ(2, p->bevel()->bevelWidth());
    EXPECT_EQ(1, p->bevel()->borderWidth());
    PackTest::clickAt(b->hwnd(), 80, 11);
    EXPECT_EQ(1, b->isChecked());
    EXPECT_EQ(3u, host_->commands.size());
    paint(host_->hwnd());
}

TEST_F(AttachTest, AButtonReplacingADestroyedOneKeepsItsFocusLook) {
    auto* first = new qCheckBox3d(host_, new QarvoSizer(10, 10, 120, 22), WS_VISIBLE | BS_AUTOCHECKBOX, "A", 610);
    SetFocus(first->hwnd());
    drain();
    EXPECT_EQ(1, first->captionItem()->focus());
    delete first;
    EXPECT_EQ(1, Button3d::lastButtonFocus());
    item("BUTTON", "B", 611, BS_AUTOCHECKBOX, 40);
    auto* second = new qCheckBox3d(host_, 611);
    EXPECT_EQ(1, second->captionItem()->focus());
}

}  // namespace
