// Relative and proportional placement and the arranger protocol, on sizers without windows.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "qarvo/layout/qarvo_bands.h"
#include "qarvo/layout/qarvo_sizer.h"

namespace {

// qarvoTakeEdgeBand returns the band and cuts it from the rectangle passed by reference, so both
// results are checked. With 10 from the right of a width of 100, the band is 90 to 100 and the
// rest ends at 90.
TEST(Bands, EdgeBandsComeOffTheRemainingRectangle) {
    struct Case {
        int side, thickness;
        QarvoRect band, remaining;
    } cases[] = {
        {qarvoPlaceLeft, 10, {0, 0, 10, 50}, {10, 0, 100, 50}},
        {qarvoPlaceRight, 10, {90, 0, 100, 50}, {0, 0, 90, 50}},
        {qarvoPlaceTop, 20, {0, 0, 100, 20}, {0, 20, 100, 50}},
        {qarvoPlaceBottom, 20, {0, 30, 100, 50}, {0, 0, 100, 30}},
        // Too thick: the band takes what is there and leaves an empty rest, never a negative one.
        {qarvoPlaceTop, 80, {0, 0, 100, 50}, {0, 50, 100, 50}},
        {qarvoPlaceRight, 500, {0, 0, 100, 50}, {0, 0, 0, 50}},
        {qarvoPlaceLeft, -5, {0, 0, 0, 50}, {0, 0, 100, 50}},
    };
    for (const Case& c : cases) {
        // Made afresh for each case, since the call shrinks it and the expected values all start
        // from the whole 100 x 50.
        QarvoRect remaining(0, 0, 100, 50);
        EXPECT_EQ(qarvoTakeEdgeBand(remaining, c.side, c.thickness), c.band) << c.side;
        EXPECT_EQ(remaining, c.remaining) << c.side;
    }
}

TEST(Bands, ProportionalBandsAreCentredAlongTheirEdge) {
    // 60 % along the bottom, the whole depth: centred horizontally.
    QarvoRect remaining(0, 0, 50, 20);
    // 60 % of the width of 50 is 30; the 20 left over is split evenly, so the band runs from 10 to
    // 40. The last argument is the depth, here 100 % of the height of 20.
    QarvoRect group = qarvoTakeProportionalBand(remaining, QarvoRect(0, 0, 50, 20),
                                                qarvoPlaceBottom, 60.0, 100.0);
    EXPECT_EQ(group, QarvoRect(10, 0, 40, 20));
    // Two 40 %-deep bands from the right of the group stand side by side, 90 % high.
    QarvoRect inGroup = group;
    // The group is 30 wide and 20 high: 40 % deep gives 12 and 90 % along the edge gives 18, with
    // 1 left above and below. The first band is therefore 28 to 40.
    QarvoRect first = qarvoTakeProportionalBand(inGroup, group, qarvoPlaceRight, 90.0, 40.0);
    // The percentages refer to the group, not to what is left in inGroup. This band is again 12
    // wide, 16 to 28, where 40 % of the remaining 18 would give only 7.
    QarvoRect second = qarvoTakeProportionalBand(inGroup, group, qarvoPlaceRight, 90.0, 40.0);
    EXPECT_EQ(first, QarvoRect(28, 1, 40, 19));
    EXPECT_EQ(second, QarvoRect(16, 1, 28, 19));
    EXPECT_FALSE(first.intersects(second));
}

// Setting the edge thicknesses to 29 and 21 leaves the fill child 300 - 29 - 21 = 250 high, from
// 29 to 279.
TEST(RelativeSizer, TopBottomAndFillFollowTheParent) {
    QarvoSizer client(QarvoRect(0, 0, 400, 300));
    QarvoRelativeSizer top(qarvoPlaceTop, 29, &client);
    QarvoRelativeSizer bottom(qarvoPlaceBottom, 21, &client);
    QarvoRelativeSizer fill(qarvoPlaceFill, 0, &client);
    client.rearrange();
    EXPECT_EQ(top.rect(), QarvoRect(0, 0, 400, 29));
    EXPECT_EQ(bottom.rect(), QarvoRect(0, 279, 400, 300));
    EXPECT_EQ(fill.rect(), QarvoRect(0, 29, 400, 279));

    // No rearrange follows here: giving the parent a new rectangle must lay the children out again
    // by itself.
    client.setRect(QarvoRect(0, 0, 500, 200), 0);
    EXPECT_EQ(top.rect(), QarvoRect(0, 0, 500, 29));
    EXPECT_EQ(bottom.rect(), QarvoRect(0, 179, 500, 200));
    EXPECT_EQ(fill.rect(), QarvoRect(0, 29, 500, 179));
}

// Edge children have to be served before fill children, whatever their place in the list. If fill
// were placed when its turn came, it would take the whole 200 x 100 and lie under the edges.
TEST(RelativeSizer, FillTakesWhatTheEdgesLeaveWhateverTheOrder) {
    QarvoSizer client(QarvoRect(0, 0, 200, 100));
    QarvoRelativeSizer fill(qarvoPlaceFill, 0, &client);  // first in layout order
    QarvoRelativeSizer left(qarvoPlaceLeft, 30, &client);
    QarvoRelativeSizer left2(qarvoPlaceLeft, 20, &client);  // edges of one kind stack
    // A size may stand in for the thickness; for a right edge its width of 15 counts and the
    // height of 0 plays no part.
    QarvoRelativeSizer right(qarvoPlaceRight, QarvoSize(15, 0), &client);
    client.rearrange();
    EXPECT_EQ(left.rect(), QarvoRect(0, 0, 30, 100));
    EXPECT_EQ(left2.rect(), QarvoRect(30, 0, 50, 100));
    EXPECT_EQ(right.rect(), QarvoRect(185, 0, 200, 100));
    EXPECT_EQ(fill.rect(), QarvoRect(50, 0, 185, 100));

    // A changed thickness and a child moved to the end of the layout order.
    left.setValue(QarvoSize(40, 0));
    // Layout order decides which of two left edges is outermost. With left at the end, left2 takes
    // 0 to 20 and left, now 40 wide, takes 20 to 60.
    client.moveToEnd(&left);
    client.rearrange();
    EXPECT_EQ(left2.rect(), QarvoRect(0, 0, 20, 100));
    EXPECT_EQ(left.rect(), QarvoRect(20, 0, 60, 100));
    EXPECT_EQ(fill.rect(), QarvoRect(60, 0, 185, 100));
}

// Where children with rectangles of their own start beside the bars: the rest of the edges,
// which is also where a fill child goes, and never the bands themselves.
TEST(RelativeSizer, TheAreaBesideTheEdgesIsWhatTheBarsLeave) {
    struct Band {
        int kind, thickness;
    };
    const struct {
        std::vector<Band> bands;
        QarvoRect beside;
    } cases[] = {
        {{}, {0, 0, 300, 200}},
        {{{qarvoPlaceTop, 28}}, {0, 28, 300, 200}},
        {{{qarvoPlaceTop, 28}, {qarvoPlaceBottom, 20}}, {0, 28, 300, 180}},
        {{{qarvoPlaceBottom, 20}, {qarvoPlaceLeft, 40}}, {40, 0, 300, 180}},
        {{{qarvoPlaceRight, 30}}, {0, 0, 270, 200}},
        // A bar that fills the area is no edge: the rest stays whole.
        {{{qarvoPlaceFill, 0}}, {0, 0, 300, 200}},
        {{{qarvoPlaceTop, 500}}, {0, 200, 300, 200}},
    };
    for (const auto& c : cases) {
        QarvoSizer client(QarvoRect(0, 0, 300, 200));
        // Declared after client, so the bars are destroyed before the parent they were made with.
        std::vector<std::unique_ptr<QarvoRelativeSizer>> bars;
        for (const Band& band : c.bands)
            bars.emplace_back(new QarvoRelativeSizer(band.kind, band.thickness, &client));
        // Added after the bars, so in the first case it is the only child and takes the whole
        // client.
        QarvoRelativeSizer fill(qarvoPlaceFill, 0, &client);
        client.rearrange();
        EXPECT_EQ(client.areaBesideEdges(), c.beside) << c.bands.size();
        // When the bar is itself a fill child there are two of them, and only areaBesideEdges is
        // checked, not how they share the space.
        if (c.bands.empty() || c.bands[0].kind != qarvoPlaceFill)
            EXPECT_EQ(fill.rect(), c.beside) << c.bands.size();
        for (const auto& bar : bars) {
            // The top band of 500 uses up the full height and leaves an area of height 0, so there
            // is nothing to test for overlap in that case.
            if (bar->kind() != qarvoPlaceFill && bar->rect().width() > 0 && c.beside.height() > 0)
                EXPECT_FALSE(bar->rect().intersects(c.beside)) << bar->kind();
        }
    }
}

// Rearranging the client alone reaches the grandchildren too. Their rectangles stay in the
// client's coordinates: inner starts at y = 10, where body starts, not at 0 relative to body.
TEST(RelativeSizer, NestedItemSizersLayOutInsideTheirParentsRectangle) {
    QarvoSizer client(QarvoRect(0, 0, 100, 100));
    QarvoRelativeSizer margin(qarvoPlaceTop, 10, &client);
    QarvoRelativeSizer body(qarvoPlaceFill, 0, &client);
    QarvoRelativeSizer inner(qarvoPlaceLeft, 25, &body);
    QarvoRelativeSizer rest(qarvoPlaceFill, 0, &body);
    client.rearrange();
    EXPECT_EQ(body.rect(), QarvoRect(0, 10, 100, 100));
    EXPECT_EQ(inner.rect(), QarvoRect(0, 10, 25, 100));
    EXPECT_EQ(rest.rect(), QarvoRect(25, 10, 100, 100));
}

// A parent keeps a list of its children but does not own them. Deleting a child takes it off the
// list, and deleting the parent clears the child's parent pointer, which is why b still has to be
// deleted on its own. They are made with new so that the test can choose the order.
TEST(Sizer, ChildrenLeaveTheirParentWhenEitherGoes) {
    QarvoSizer* parent = new QarvoSizer(QarvoRect(0, 0, 50, 50));
    QarvoRelativeSizer* a = new QarvoRelativeSizer(qarvoPlaceTop, 5, parent);
    QarvoRelativeSizer* b = new QarvoRelativeSizer(qarvoPlaceFill, 0, parent);
    ASSERT_EQ(parent->children().size(), 2u);
    delete a;
    ASSERT_EQ(parent->children().size(), 1u);
    EXPECT_EQ(parent->children()[0], b);
    delete parent;  // b stays, without a parent
    EXPECT_EQ(b->parent(), nullptr);
    b->recompute();  // nothing to follow any more
    delete b;
}

TEST(Sizer, PlacementsAndSizes) {
    QarvoSizer placed(QarvoPoint(5, 6), QarvoSize(70, 80));
    EXPECT_EQ(placed.rect(), QarvoRect(5, 6, 75, 86));
    EXPECT_FALSE(placed.isDefault());
    EXPECT_EQ(placed.kind(), qarvoPlaceAbsolute);
    placed.setSize(0, 40);  // 0 leaves the width alone
    EXPECT_EQ(placed.size(), QarvoSize(70, 40));
    placed.moveTo(QarvoPoint(-5, 2));
    EXPECT_EQ(placed.position(), QarvoPoint(-5, 2));
    EXPECT_TRUE(QarvoSizer(nullptr).isDefault());
    // Four numbers given to a sizer are left, top, width and height, while QarvoRect takes edges:
    // 1 + 3 = 4 and 2 + 4 = 6.
    EXPECT_EQ(QarvoSizer(1, 2, 3, 4).rect(), QarvoRect(1, 2, 4, 6));
}

// An arranger that records what the sizer hands it and places the children in a row.
struct RowOfTen : QarvoArranger {
    std::vector<QarvoSizer*> seen;
    int count = -1;
    // The list of children ends with a null pointer, so the loop needs no count; n is only
    // recorded. rect comes by reference, and the arranger hands back the space it used by moving
    // the right edge.
    void arrange(QarvoRect& rect, QarvoSizer* const* children, int n) override {
        count = n;
        int x = rect.left();
        for (QarvoSizer* const* c = children; *c; ++c) {
            seen.push_back(*c);
            // The record carries the child's own size into the layout: width is forced to 10, but
            // the height asked for, 7 or 9 in the test, is kept.
            QarvoPlacementRecord record;
            (*c)->fillRecord(record);
            (*c)->setRect(QarvoRect(x, rect.top(), x + 10, rect.top() + record.requested().cy), 0);
            x += 10;
        }
        rect.bottomRight = QarvoPoint(x, rect.bottom());
    }
    // Measuring gets no count, only the null-terminated list. It answers through requested(),
    // which can be assigned to, and must not move the children.
    void measure(QarvoPlacementRecord& record, QarvoSizer* const* children) override {
        int n = 0;
        for (QarvoSizer* const* c = children; *c; ++c)
            ++n;
        record.requested() = QarvoSize(10 * n, 10);
    }
};

TEST(Sizer, AnArrangerPlacesTheChildrenInLayoutOrder) {
    QarvoSizer bar(QarvoRect(0, 0, 100, 20));
    RowOfTen arranger;
    bar.setArranger(&arranger);
    QarvoSizer one(&bar), two(&bar);
    // The heights differ so that the test can tell whose request was used; the widths of 1 are
    // replaced by 10.
    one.setRect(QarvoRect(0, 0, 1, 7), 0);
    two.setRect(QarvoRect(0, 0, 1, 9), 0);
    bar.rearrange();
    EXPECT_EQ(arranger.count, 2);
    // The list only grows, so two entries also show that setting the children's rectangles above
    // did not run the arranger early.
    ASSERT_EQ(arranger.seen.size(), 2u);
    EXPECT_EQ(arranger.seen[0], &one);
    EXPECT_EQ(one.rect(), QarvoRect(0, 0, 10, 7));
    EXPECT_EQ(two.rect(), QarvoRect(10, 0, 20, 9));
    QarvoPlacementRecord need;
    // The sizer passes the question on to its arranger: two children of 10 side by side make 20 x
    // 10.
    bar.measure(need);
    EXPECT_EQ(need.requested(), QarvoSize(20, 10));
}

}  // namespace
