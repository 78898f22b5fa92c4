// Attaching constructors: a 3-D control takes over an existing item window of a dialog.
#include "controlpack/controls/bitmap_button.h"
#include "controlpack/controls/check_radio.h"
#include "controlpack/controls/group_panel.h"
#include "controlpack/controls/static_text3d.h"
#include "controlpack/frame/control_classes.h"
#include "pack_fixture.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/dialogs/qarvo_dialog.h"
#include "qarvo/windows/qarvo_control_class.h"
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
    // Made when a test first needs it (making it moves the focus to its first item); a child of
    // the host, deleted with the host's children.
    ItemDialog* dialog() {
        if (!dialog_) {
            dialog_ = new ItemDialog(host_);
            EXPECT_NE(nullptr, dialog_->hwnd());
        }
        return dialog_;
    }
    ItemDialog* dialog_ = nullptr;
};

TEST_F(AttachTest, EveryKindTakesOverTheItemWithItsTextAndStyle) {
    // Template 4600 holds these items: 601 check box, 602 radio button, 603 static (SS_RIGHT),
    // 604 QTXT3D_LEFT, 605 (2 << 3) | (1 << 11), 606 QBB_TWOSTATE.
    int flag = 1;
    ItemDialog* d = dialog();
    auto* c = new qCheckBox3d(d, 601, &flag);
    auto* r = new qRadioButton3d(d, 602);
    auto* s = new qStaticText3d(d, 603);
    auto* g = new qGroupBox3d(d, 604);
    auto* p = new qPanel3d(d, 605);
    auto* b = new qBitmapButton(d, 606, nullptr);
    drain();
    Control3d* all[] = {c, r, s, g, p, b};
    const char* captions[] = {"&Check", "Radio", "Static", "Group", "Panel", "Bitmap"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(9, all[i]->creationKind()) << i;
        EXPECT_EQ(all[i], QarvoWindow::fromHandle(GetDlgItem(d->hwnd(), 601 + i)));
        EXPECT_STREQ(captions[i], all[i]->text().c_str());
        char text[32] = {};
        GetWindowTextA(all[i]->hwnd(), text, sizeof text);
        EXPECT_STREQ(captions[i], text);
        ASSERT_NE(nullptr, all[i]->display()->font());
        EXPECT_STRNE("", all[i]->display()->font()->faceName())
            << "the item font is copied, item " << i;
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
    EXPECT_EQ(3u, d->commands.size());
    paint(host_->hwnd());
}

TEST_F(AttachTest, AButtonReplacingADestroyedOneKeepsItsFocusLook) {
    auto* first = new qCheckBox3d(host_, new QarvoSizer(10, 10, 120, 22),
                                  WS_VISIBLE | BS_AUTOCHECKBOX, "A", 610);
    SetFocus(first->hwnd());
    drain();
    EXPECT_EQ(1, first->captionItem()->focus());
    delete first;
    EXPECT_EQ(1, Button3d::lastButtonFocus());
    auto* second = new qCheckBox3d(dialog(), 611);
    EXPECT_EQ(1, second->captionItem()->focus());
}

// Items of the registered classes in a framework dialog: the layer's window class has the
// creator make the pack object, a child of the dialog's object, which goes with its window.
TEST_F(AttachTest, RegisteredClassItemsOfAFrameworkDialogBecomeItsChildren) {
    if (!QarvoControlClass::find("qCheckBox3dClass"))
        registerControlClasses();  // once per process
    auto* d = new QarvoDialog(host_, 4601);
    ASSERT_TRUE(d->createWindow());
    auto* box = dynamic_cast<qCheckBox3d*>(QarvoWindow::fromHandle(GetDlgItem(d->hwnd(), 621)));
    auto* text = dynamic_cast<qStaticText3d*>(QarvoWindow::fromHandle(GetDlgItem(d->hwnd(), 622)));
    ASSERT_NE(nullptr, box);
    ASSERT_NE(nullptr, text);
    EXPECT_EQ(d, box->parent());
    EXPECT_EQ(std::vector<QarvoWindow*>({box, text}), d->children());
    EXPECT_EQ(9, box->creationKind());
    EXPECT_STREQ("Box", box->text().c_str());
    PackTest::clickAt(box->hwnd(), 6, 10);
    EXPECT_EQ(1, box->isChecked());
    int before = app_->windowMap().count();
    DestroyWindow(d->hwnd());
    EXPECT_EQ(before - 3, app_->windowMap().count());  // the dialog and both item objects
    EXPECT_TRUE(d->children().empty());
    delete d;
}

}  // namespace
