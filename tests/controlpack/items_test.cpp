// The display-item tree: geometry, painting order and visibility, input routing and capture,
// the active bit, and the caption's shading sizes.
#include <string>
#include <vector>

#include "controlpack/controls/check_radio.h"
#include "controlpack/items/display_item.h"
#include "controlpack/items/text_item.h"
#include "pack_fixture.h"

namespace {

// The log shared by the probes and the tests: each probe appends its name and the event, as in
// "a:draw". SetUp empties it, and tests clear it between steps, so that an expected vector
// describes one step and also proves which items were not asked.
std::vector<std::string> trail;

// An item that records what reached it and answers as told.
class ProbeItem : public DisplayItem {
public:
    // The answer decides the routing: 1 takes an input event, 0 refuses it and lets the container
    // ask on. Passing the parent is not the whole link; the callers here also hand the item to the
    // parent's addChild.
    ProbeItem(ContainerItem* parent, const char* name, int x, int y, int w, int h, int answer = 1)
        : DisplayItem(parent, new QarvoSizer(x, y, w, h)), name_(name), answer_(answer) {}
    int onButtonDown(QarvoEvent&) override { return note("down"); }
    int onButtonUp(QarvoEvent&) override { return note("up"); }
    int onMouseMove(QarvoEvent&) override { return note("move"); }
    int onChar(QarvoEvent&) override { return note("char"); }
    // Ignores the rectangle, so the log shows the container's choice of children and nothing the
    // item decided itself.
    void draw(const QarvoRect*) override { trail.push_back(name_ + ":draw"); }
    void makeActive() { setActive(itemActiveBit); }
    void makeInactive() { clearActive(itemActiveBit); }

private:
    // The input handlers all end here, so a refused event leaves its entry in the log as well as a
    // taken one.
    int note(const char* what) {
        trail.push_back(name_ + ":" + what);
        return answer_;
    }
    std::string name_;
    int answer_;
};

// Packs the position into lParam, the first field of the event. The message stays WM_MOUSEMOVE
// even for presses and releases, because the tests call the handlers directly and do not go
// through a message dispatch.
QarvoEvent mouse(int x, int y) {
    return QarvoEvent{MAKELPARAM(x, y), 0, WM_MOUSEMOVE, nullptr};
}

class ItemsTest : public PackTest {
protected:
    void SetUp() override {
        PackTest::SetUp();
        trail.clear();
        // The root has no parent, so the tests drive it by calling its draw and input methods
        // themselves.
        root_ = new ContainerItem(nullptr, new QarvoSizer(0, 0, 200, 100));
    }
    void TearDown() override {
        // The tree goes first, while what the base fixture set up is still there.
        delete root_;
        PackTest::TearDown();
    }
    // The order of these calls is the order of the children, and the painting and routing tests
    // depend on it.
    ProbeItem* add(const char* name, int x, int y, int w, int h, int answer = 1) {
        auto* item = new ProbeItem(root_, name, x, y, w, h, answer);
        root_->addChild(item);
        return item;
    }
    ContainerItem* root_ = nullptr;
};

TEST_F(ItemsTest, EdgesAreInsideButTouchingRectanglesDoNotOverlap) {
    // The item spans 10 to 30 both ways. A point at 30 is still inside, yet a rectangle starting
    // at 30 shares only the edge and does not count as overlapping; one starting at 29 does.
    ProbeItem* a = add("a", 10, 10, 20, 20);
    EXPECT_TRUE(a->contains(QarvoPoint(30, 30)));
    EXPECT_TRUE(a->contains(QarvoPoint(10, 10)));
    EXPECT_FALSE(a->contains(QarvoPoint(31, 20)));
    EXPECT_FALSE(a->intersects(QarvoRect(30, 10, 40, 20)));
    EXPECT_TRUE(a->intersects(QarvoRect(29, 10, 40, 20)));
    // An invisible item contains no point, not even one well within its rectangle.
    a->setVisible(0);
    EXPECT_FALSE(a->contains(QarvoPoint(15, 15)));
}

TEST_F(ItemsTest, PaintingFollowsTheOrderAndSkipsInvisibleChildrenOnlyForARectangle) {
    add("a", 0, 0, 50, 50);
    ProbeItem* b = add("b", 40, 0, 50, 50);
    add("c", 150, 0, 20, 20);
    b->setVisible(0);
    // Item b overlaps this rectangle but is hidden, and c starts at 150, beyond its right edge of
    // 100, so a alone is drawn. With a null rectangle neither test applies, and even the hidden b
    // is drawn.
    QarvoRect update(0, 0, 100, 100);
    root_->draw(&update);
    EXPECT_EQ((std::vector<std::string>{"a:draw"}), trail);
    trail.clear();
    root_->draw(nullptr);
    EXPECT_EQ((std::vector<std::string>{"a:draw", "b:draw", "c:draw"}), trail);
}

TEST_F(ItemsTest, APressGoesToTheFirstTakerWhichKeepsTheMovesAndTheRelease) {
    add("refuses", 0, 0, 100, 100, 0);
    add("takes", 0, 0, 100, 100, 1);
    QarvoEvent e = mouse(5, 5);
    EXPECT_EQ(1, root_->onButtonDown(e));
    EXPECT_EQ((std::vector<std::string>{"refuses:down", "takes:down"}), trail);
    trail.clear();
    // This point lies outside both items, which end at 100, so only the capture taken by the press
    // can bring the move and the release to "takes". The release then ends the capture.
    QarvoEvent away = mouse(180, 90);
    root_->onMouseMove(away);
    EXPECT_EQ(1, root_->onButtonUp(away));
    EXPECT_EQ((std::vector<std::string>{"takes:move", "takes:up"}), trail);
    EXPECT_EQ(nullptr, root_->capture());
}

TEST_F(ItemsTest, AfterAnUntakenPressMovesGoToTheFirstContainingTakerAndTheReleaseAnswersZero) {
    add("a", 0, 0, 50, 50, 0);
    add("b", 60, 0, 50, 50, 1);
    // Item a contains this point but refuses, and b starts at 60, so nobody takes the press and no
    // capture begins.
    QarvoEvent e = mouse(5, 5);
    EXPECT_EQ(0, root_->onButtonDown(e));
    trail.clear();
    QarvoEvent over = mouse(70, 10);
    EXPECT_EQ(1, root_->onMouseMove(over));
    EXPECT_EQ((std::vector<std::string>{"b:move"}), trail);
    // Item b contains the point and would answer 1, so the 0 shows that the release did not get
    // its answer from there.
    EXPECT_EQ(0, root_->onButtonUp(over));
}

TEST_F(ItemsTest, KeysGoToTheFirstTakerEvenWhenInvisible) {
    add("a", 0, 0, 10, 10, 0);
    // Far outside the 200 x 100 root and hidden below as well: neither matters for keys. Since b
    // takes the key, c is not asked.
    ProbeItem* b = add("b", 500, 500, 10, 10, 1);
    add("c", 0, 0, 10, 10, 1);
    b->setVisible(0);
    QarvoEvent key = {0, 'x', WM_CHAR, nullptr};
    EXPECT_EQ(1, root_->onChar(key));
    EXPECT_EQ((std::vector<std::string>{"a:char", "b:char"}), trail);
}

TEST_F(ItemsTest, TheActiveBitRisesAndFallsThroughTheAncestors) {
    auto* middle = new ContainerItem(root_, new QarvoSizer(0, 0, 100, 100));
    root_->addChild(middle);
    auto* one = new ProbeItem(middle, "one", 0, 0, 10, 10);
    auto* two = new ProbeItem(middle, "two", 20, 0, 10, 10);
    middle->addChild(one);
    middle->addChild(two);
    EXPECT_FALSE(root_->isActive());
    one->makeActive();
    two->makeActive();
    EXPECT_TRUE(middle->isActive());
    EXPECT_TRUE(root_->isActive());
    // The container counts its active children. When "one" leaves, the count is still above zero,
    // so the root has to stay active.
    EXPECT_EQ(2, middle->activeCount());
    one->makeInactive();
    EXPECT_TRUE(root_->isActive());
    delete two;  // the last active child leaves: every ancestor without another goes inactive
    EXPECT_FALSE(middle->isActive());
    EXPECT_FALSE(root_->isActive());
}

TEST_F(ItemsTest, ShadingsSetTheCaptionColoursAndItsExtraSize) {
    auto* c = new qCheckBox3d(host_, new QarvoSizer(10, 10, 150, 24), WS_VISIBLE, "Text", 1);
    TextItem3d* caption = c->captionItem();
    // The last field is the number of pixels that a shading adds to the width of the bare text.
    struct Case {
        DWORD shading;
        unsigned long highlight, shadow;
        int extra;
    } cases[] = {
        {QTXT3D_NOSHADING, textColourNone, textColourNone, 1},
        {QTXT3D_INSET, textColourNone, 0xFFFFFF, 2},
        {QTXT3D_INSETHEAVY, 0x808080, 0xFFFFFF, 2},
        {QTXT3D_RAISED, 0xFFFFFF, textColourNone, 1},
        {QTXT3D_RAISEDHEAVY, 0xFFFFFF, 0x808080, 2},
    };
    caption->setStyle(QTXT3D_NOSHADING);
    // The unshaded caption is one pixel wider than its text, so taking off 1 gives the base for
    // every row: with a width of 31 the base is 30, and the inset row then expects 32.
    int plain = caption->textWidth() - 1;
    for (const Case& k : cases) {
        SendMessageA(c->hwnd(), BM_SETSTYLE, k.shading, 1);
        EXPECT_EQ(k.highlight, caption->highlight().value()) << std::hex << k.shading;
        EXPECT_EQ(k.shadow, caption->shadow().value()) << std::hex << k.shading;
        EXPECT_EQ(plain + k.extra, caption->textWidth()) << std::hex << k.shading;
    }
    // The default-font shading leaves the colours as they were.
    SendMessageA(c->hwnd(), BM_SETSTYLE, QTXT3D_DEFFONT, 1);
    // This shadow is left over from the last row of the table, so that row must stay last, or this
    // value must change with it.
    EXPECT_EQ(0x808080u, caption->shadow().value());
}

TEST_F(ItemsTest, TheCaptionFollowsFontsAndFocus) {
    auto* c = new qCheckBox3d(host_, new QarvoSizer(10, 10, 150, 24), WS_VISIBLE | BS_AUTOCHECKBOX,
                              "Text", 1);
    // A stock font, so the test has nothing to delete afterwards.
    HFONT font = static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
    SendMessageA(c->hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font), 1);
    EXPECT_EQ(reinterpret_cast<LRESULT>(font), SendMessageA(c->hwnd(), WM_GETFONT, 0, 0));
    SetFocus(c->hwnd());
    drain();
    EXPECT_EQ(1, c->captionItem()->focus());
    SetFocus(host_->hwnd());
    drain();
    EXPECT_EQ(0, c->captionItem()->focus());
    paint(c->hwnd());
}

}  // namespace
