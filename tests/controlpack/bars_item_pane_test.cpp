// The item pane under the status line and the tool bar: mouse input reaches its items in drawing
// coordinates only when some item takes input, sizing is its own, and a whole-pane paint leaves
// its size as it was.
#include <vector>

#include "controlpack/bars/item_pane.h"
#include "pack_fixture.h"
#include "qarvo/draw/qarvo_display.h"
#include "qarvo/layout/qarvo_sizer.h"

namespace {

// An item that records the points it is pressed at.
class PressItem : public DisplayItem {
public:
    using DisplayItem::DisplayItem;
    int onButtonDown(QarvoEvent& event) override {
        presses.push_back(QarvoPoint::fromLParam(static_cast<DWORD>(event.lParam)));
        return 1;
    }
    void draw(const QarvoRect*) override { ++draws; }
    std::vector<QarvoPoint> presses;
    int draws = 0;
};

// A pane that records what reaches its fallback handler.
class ProbePane : public ItemPane {
public:
    using ItemPane::ItemPane;
    LRESULT handleMessage(QarvoEvent& event) override {
        seen.push_back(event);
        return ItemPane::handleMessage(event);
    }
    int onPaint(QarvoEvent& event) override {
        paintedAt = sizer()->size();
        return ItemPane::onPaint(event);
    }
    bool saw(UINT message) const {
        for (const QarvoEvent& e : seen)
            if (e.message == message)
                return true;
        return false;
    }
    std::vector<QarvoEvent> seen;
    QarvoSize paintedAt;
};

class ItemPaneTest : public PackTest {
protected:
    ProbePane* makePane() {
        auto* pane = new ProbePane(host_, new QarvoSizer(10, 10, 200, 100), WS_CHILD | WS_VISIBLE);
        drain();
        return pane;
    }
};

TEST_F(ItemPaneTest, WithoutAnActiveItemMouseMessagesPassUnchanged) {
    ProbePane* pane = makePane();
    auto* item = new PressItem(pane->root(), new QarvoSizer(0, 0, 200, 100));
    pane->addItem(item);
    EXPECT_EQ(1, item->draws);  // drawn as it is added
    SetFocus(host_->hwnd());
    pane->display()->setOrigin(QarvoPoint(10, 20));

    press(pane->hwnd(), 5, 6);
    EXPECT_TRUE(item->presses.empty());
    ASSERT_TRUE(pane->saw(WM_LBUTTONDOWN));
    EXPECT_EQ(at(5, 6), pane->seen.back().lParam);  // no conversion
    EXPECT_EQ(host_->hwnd(), GetFocus());           // no focus change

    item->setActive(itemActiveBit);
    press(pane->hwnd(), 5, 6);
    ASSERT_EQ(1u, item->presses.size());
    EXPECT_EQ(QarvoPoint(15, 26), item->presses[0]);  // drawing coordinates
    EXPECT_EQ(pane->hwnd(), GetFocus());
}

TEST_F(ItemPaneTest, SizingIsThePanesOwnAndAWholePaintKeepsTheSize) {
    ProbePane* pane = makePane();
    pane->seen.clear();
    pane->sizer()->setRect(QarvoRect(10, 10, 260, 90), 0);
    drain();
    EXPECT_FALSE(pane->saw(WM_SIZE));
    EXPECT_EQ(QarvoSize(250, 80), pane->sizer()->size());

    pane->paintWhole(0, 0);
    EXPECT_EQ(pane->display()->bounds().size(), pane->paintedAt);
    EXPECT_EQ(QarvoSize(250, 80), pane->sizer()->size());
}

}  // namespace
