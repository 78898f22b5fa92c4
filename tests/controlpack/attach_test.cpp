// Attaching constructors: a 3-D control takes over an existing item window of a dialog.
#include "controlpack/controls/bitmap_button.h"
#include "controlpack/controls/check_radio.h"
#include "controlpack/controls/group_panel.h"
#include "controlpack/controls/static_text3d.h"
#include "pack_fixture.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/dialogs/qarvo_dialog.h"
#include "qarvo/draw/qarvo_font.h"

namespace {

// The dialog of template 4600 inside the host; it records the commands its items send.
class ItemDialog : public QarvoDialog {
public:
    explicit ItemDialog(QarvoWindow* host) : QarvoDialog(host, 4600) { createWindow(); }
    LRESULT handleMessage(QarvoEvent& e) override {
        if (e.message == WM_COMMAND)
            commands.push_back(e);
        return QarvoDialog::handleMessage(e);
    }
    std::vector<QarvoEvent> commands;
};

class AttachTest : public PackTest {
protected:
    void SetUp() override {
        PackTest::SetUp();
        dialog_ = new ItemDialog(host_);
        ASSERT_NE(nullptr, dialog_->hwnd());
    }
    ItemDialog* dialog_ = nullptr;  // a child of the host, deleted with the host's children
};

TEST_F(AttachTest, EveryKindTakesOverTheItemWithItsTextAndStyle) {
    // Template 4600 holds these items: 601 check box, 602 radio button, 603 static (SS_RIGHT),
    // 604 QTXT3D_LEFT, 605 (2 << 3) | (1 << 11), 606 QBB_TWOSTATE.
    int flag = 1;
    auto* c = new qCheckBox3d(dialog_, 601, &flag);
    auto* r = new qRadioButton3d(dialog_, 602);
    auto* s = new qStaticText3d(dialog_, 603);
    auto* g = new qGroupBox3d(dialog_, 604);
    auto* p = new qPanel3d(dialog_, 605);
    auto* b = new qBitmapButton(dialog_, 606, nullptr);
    drain();
    Control3d* all[] = {c, r, s, g, p, b};
    const char* captions[] = {"&Check", "Radio", "Static", "Group", "Panel", "Bitmap"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(9, all[i]->creationKind()) << i;
        EXPECT_EQ(all[i], QarvoWindow::fromHandle(GetDlgItem(dialog_->hwnd(), 601 + i)));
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
    EXPECT_EQ(3u, dialog_->commands.size());
    paint(host_->hwnd());
}

TEST_F(AttachTest, AButtonReplacingADestroyedOneKeepsItsFocusLook) {
    auto* first = new qCheckBox3d(host_, new QarvoSizer(10, 10, 120, 22), WS_VISIBLE | BS_AUTOCHECKBOX, "A", 610);
    SetFocus(first->hwnd());
    drain();
    EXPECT_EQ(1, first->captionItem()->focus());
    delete first;
    EXPECT_EQ(1, Button3d::lastButtonFocus());
    auto* second = new qCheckBox3d(dialog_, 611);
    EXPECT_EQ(1, second->captionItem()->focus());
}

}  // namespace
