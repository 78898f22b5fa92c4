// The outline tree as tables: insertion, rows, events with vetoes, hit parts, keys, sorting,
// removal, scrolling into view and the rows painted.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/widgets/outline_tree.h"

namespace {

// A host that logs the events ("4 b" for event 4 on node "b") and answers with the vetoes set.
class RecordingHost : public OutlineHost {
public:
    // Has-children questions are answered from their own field and bypass the vetoes; they are
    // logged on request, so that they don't clutter the order of the other events. Those answer 0,
    // which lets the tree go on, unless a veto is set.
    int notify(OutlineEvent& e) override {
        if (e.code != kOutlineHasChildren || logAsks)
            log.push_back(std::to_string(e.code) + " " + e.node->text());
        auto veto = vetoes.find(e.code);
        if (e.code == kOutlineHasChildren)
            return hasChildrenAnswer;
        return veto == vetoes.end() ? 0 : veto->second;
    }
    void repaintAll() override { repaints.push_back("all"); }
    void repaintBand(int top, int height) override {
        repaints.push_back(std::to_string(top) + "+" + std::to_string(height));
    }
    void updateNow() override {}
    void updateScrollRange() override { ++rangeUpdates; }
    int originY() override { return origin; }
    int windowTop() override { return 0; }
    int windowBottom() override { return bottom; }
    // The scroll position is kept in pixels, so a later originY sees the move as it would in a
    // real window. rowHeight has to match the tree's row height of 20.
    void scrollToRow(int row) override {
        scrolledTo = row;
        origin = row * rowHeight;
    }
    bool focused() override { return hasFocus; }
    void takeFocus() override { hasFocus = true; }

    std::vector<std::string> log;
    std::map<int, int> vetoes;
    bool logAsks = false;  // whether the has-children questions (event 9) are logged
    int hasChildrenAnswer = 0;
    std::vector<std::string> repaints;
    int rangeUpdates = 0;
    int origin = 0;
    int bottom = 100;
    int rowHeight = 20;
    int scrolledTo = -1;
    bool hasFocus = false;
};

class OutlineTreeTest : public ::testing::Test {
protected:
    // A node without a parent goes to the end of the roots, since kInsertAfter with no reference
    // appends. The tree keeps an inserted node, so the tests don't delete it.
    OutlineNode* add(const char* text, OutlineNode* parent = nullptr) {
        return tree.insertNode(parent, new OutlineNode(text, 0, -1, -1),
                               parent ? kInsertLastChild : kInsertAfter);
    }
    // The texts of the rows shown, with their levels: "a0 b1".
    std::string rows() {
        std::string out;
        // nodeAtRow answers null past the last row, which ends the loop. Text and level run
        // together: a11 is the node a1 at level 1, and a1x2 is a1x at level 2.
        for (int r = 0; OutlineNode* n = tree.nodeAtRow(r); ++r)
            out += (out.empty() ? "" : " ") + n->text() + std::to_string(n->level());
        return out;
    }
    static std::vector<std::string> texts(const std::vector<OutlineNode*>& list) {
        std::vector<std::string> out;
        for (const OutlineNode* n : list)
            out.push_back(n->text());
        return out;
    }
    RecordingHost host;
    // Declared after the host it calls, so that the host is built first and destroyed last.
    OutlineTree tree{host, 0};
};

TEST_F(OutlineTreeTest, InsertionModesPlaceNodesAndSetTheirLevels) {
    OutlineNode* a = add("a");
    OutlineNode* c = add("c");
    // b goes between a and c; first, with no reference, goes to the front; a2, a1 and a3 end up in
    // order under a. zz has no reference, and then even the unknown mode 7 appends to the roots.
    struct Case {
        const char* text;
        OutlineNode* reference;
        int mode;
    } cases[] = {
        {"b", a, kInsertAfter}, {"first", nullptr, kInsertBefore}, {"a2", a, kInsertFirstChild},
        {"a1", nullptr, -1},    {"a3", a, kInsertLastChild},       {"zz", nullptr, 7},
    };
    for (Case& x : cases) {
        // The reference a2 doesn't exist while the table is built, so this row is completed when
        // its turn comes.
        if (std::string(x.text) == "a1")
            x.reference = tree.nodeAt(1, 0, a), x.mode = kInsertBefore;
        ASSERT_NE(tree.insertNode(x.reference, new OutlineNode(x.text, 0, -1, -1), x.mode), nullptr)
            << x.text;
    }
    tree.insertNode(c, new OutlineNode("c1", 0, -1, -1), kInsertLastChild);
    EXPECT_EQ(texts(tree.roots()), (std::vector<std::string>{"first", "a", "b", "c", "zz"}));
    EXPECT_EQ(texts(*a->children()), (std::vector<std::string>{"a1", "a2", "a3"}));
    EXPECT_EQ(tree.nodeAt(1, 0, a)->level(), 1);
    EXPECT_EQ(tree.nodeAt(1, 0, a)->parent(), a);
    EXPECT_EQ(tree.nodeCount(), 9);
}

TEST_F(OutlineTreeTest, InsertNodeRefusesAnUnknownModeWithAReference) {
    OutlineNode* a = add("a");
    // A refused node stays the caller's, hence the owning pointer; its null tree shows that it was
    // not attached.
    std::unique_ptr<OutlineNode> stray(new OutlineNode("stray", 0, -1, -1));
    EXPECT_EQ(tree.insertNode(a, stray.get(), 4), nullptr);
    EXPECT_EQ(stray->tree(), nullptr);
    EXPECT_EQ(tree.nodeCount(), 1);
}

TEST_F(OutlineTreeTest, InsertAtCountsPositionsFromOne) {
    OutlineNode* p = add("p");
    struct Case {
        const char* text;
        int position;
    } cases[] = {{"x", 1}, {"y", 1}, {"z", 9}, {"w", 0}, {"v", 2}};
    // Position 1 is the front, and 0 or a number past the end appends: x, then y x, y x z, y x z
    // w, and v at 2 gives y v x z w.
    for (const Case& c : cases)
        tree.insertAt(p, new OutlineNode(c.text, 0, -1, -1), c.position);
    EXPECT_EQ(texts(*p->children()), (std::vector<std::string>{"y", "v", "x", "z", "w"}));
    tree.insertAt(nullptr, new OutlineNode("r", 0, -1, -1), 1);
    EXPECT_EQ(tree.roots().front()->text(), "r");
    EXPECT_EQ(tree.roots().front()->level(), 0);
}

TEST_F(OutlineTreeTest, RowsFollowOpenBranchesWhileDeepCountsSeeEverything) {
    OutlineNode* a = add("a");
    OutlineNode* a1 = add("a1", a);
    add("a1x", a1);
    add("a2", a);
    add("b");
    EXPECT_EQ(rows(), "a0 b0");
    tree.expandNode(a);
    EXPECT_EQ(rows(), "a0 a11 a21 b0");
    tree.expandNode(a1);
    EXPECT_EQ(rows(), "a0 a11 a1x2 a21 b0");
    EXPECT_EQ(tree.visibleCount(), 5);
    // Closing a leaves the nodes in the tree: rowOf answers -1 for the hidden ones and
    // visibleCount drops to 2, while nodeCount stays 5 and a deep findByText still reaches them.
    tree.collapseNode(a);
    struct Case {
        const char* text;
        int row;
    } cases[] = {{"a", 0}, {"b", 1}, {"a1", -1}, {"a1x", -1}};
    for (const Case& c : cases)
        EXPECT_EQ(tree.rowOf(tree.findByText(c.text, 1, nullptr)), c.row) << c.text;
    EXPECT_EQ(tree.visibleCount(), 2);
    EXPECT_EQ(tree.nodeCount(), 5);
    // The second argument selects the counting. With 0 it runs from 1 over one level; with 1 it
    // runs from 0 through whole branches, open or not: a, a1, a1x, a2, b are 0 to 4. Below a node
    // the count leaves out the node itself, so 1 under a is a1x.
    EXPECT_EQ(tree.nodeAt(1, 0, nullptr), a);
    EXPECT_EQ(tree.nodeAt(0, 1, nullptr), a);
    EXPECT_EQ(tree.nodeAt(2, 1, nullptr)->text(), "a1x");
    EXPECT_EQ(tree.nodeAt(4, 1, nullptr)->text(), "b");
    EXPECT_EQ(tree.nodeAt(5, 1, nullptr), nullptr);
    EXPECT_EQ(tree.nodeAt(1, 1, a)->text(), "a1x");
    EXPECT_EQ(tree.nodeAt(3, 0, a), nullptr);
    EXPECT_EQ(tree.nodeAtRow(2), nullptr);
    EXPECT_EQ(tree.findByText("A", 1, nullptr), nullptr) << "case counts";
    EXPECT_EQ(tree.findByText("a1x", 0, nullptr), nullptr) << "not deep";
}

TEST_F(OutlineTreeTest, ADoublePressLogsItsEventsAndTheOwnerCanVetoEachStep) {
    // The events are 4 for a press, 0 for a selection, 5 for a double press, 2 for a box press and
    // 6 before expanding. A veto on 5, 2 or 6 stops the chain at that point; one on 4 suppresses
    // the selection but not the double press.
    struct Case {
        const char* name;
        std::map<int, int> vetoes;
        std::vector<std::string> log;
        bool expanded;
    } cases[] = {
        {"left alone", {}, {"4 n", "0 n", "4 n", "5 n", "2 n", "6 n"}, true},
        {"double press taken", {{5, 1}}, {"4 n", "0 n", "4 n", "5 n"}, false},
        {"box press taken", {{2, 1}}, {"4 n", "0 n", "4 n", "5 n", "2 n"}, false},
        {"expansion refused", {{6, 1}}, {"4 n", "0 n", "4 n", "5 n", "2 n", "6 n"}, false},
        {"presses taken", {{4, 1}}, {"4 n", "4 n", "5 n", "2 n", "6 n"}, true},
    };
    for (const Case& c : cases) {
        // A new host and tree for each case, since the last press and the node's open state would
        // carry over.
        RecordingHost h;
        OutlineTree t(h, 0);
        t.setIndent(10);
        OutlineNode* n = t.insertNode(nullptr, new OutlineNode("n", 0, -1, -1), kInsertAfter);
        t.insertNode(n, new OutlineNode("child", 0, -1, -1), kInsertLastChild);
        h.vetoes = c.vetoes;
        t.mousePress(60, 5, 1, 100000, 500);
        // This comes 400 ms after the first press, within the 500 allowed, so it completes a
        // double press. If the first press selected n, 0 is not sent again.
        t.mousePress(60, 5, 1, 100400, 500);
        EXPECT_EQ(h.log, c.log) << c.name;
        EXPECT_EQ(n->isExpanded(), c.expanded) << c.name;
        EXPECT_TRUE(h.hasFocus);
    }
}

TEST_F(OutlineTreeTest, ASecondDoublePressClosesTheBranchAgain) {
    tree.setIndent(10);
    OutlineNode* n = add("n");
    add("child", n);
    tree.mousePress(60, 5, 1, 100000, 500);
    tree.mousePress(60, 5, 1, 100100, 500);
    host.log.clear();
    // 101000 is 900 ms after the last press, so it starts a new pair instead of continuing the old
    // one. n is current already, so no 0 is sent, and 7 takes the place of 6 because the branch is
    // open.
    tree.mousePress(60, 5, 1, 101000, 500);
    tree.mousePress(60, 5, 1, 101100, 500);
    EXPECT_EQ(host.log, (std::vector<std::string>{"4 n", "4 n", "5 n", "2 n", "7 n"}));
    EXPECT_FALSE(n->isExpanded());
}

TEST_F(OutlineTreeTest, PressesSlowerThanTheDoubleClickTimeOrBelowTheRowsAreSingle) {
    tree.setIndent(10);
    add("a");
    add("b");
    tree.mousePress(60, 5, 1, 100000, 500);
    // 501 ms is one too many for a double press. Selecting b sends 1 for the node left before 0
    // for the new one.
    tree.mousePress(60, 25, 1, 100501, 500);
    tree.mousePress(60, 65, 1, 100600, 500);  // below the last row
    EXPECT_EQ(host.log, (std::vector<std::string>{"4 a", "0 a", "4 b", "1 a", "0 b"}));
    host.log.clear();
    // Within 500 ms of the two presses before it, so it counts as double though the node differs;
    // 2 and 6 are sent for a even though it has no children.
    tree.mousePress(60, 5, 1, 100700, 500);
    EXPECT_EQ(host.log, (std::vector<std::string>{"4 a", "1 b", "0 a", "5 a", "2 a", "6 a"}))
        << "two presses on different nodes make a double press";
}

TEST_F(OutlineTreeTest, HitPartsFollowLevelIndentBoxAndImage) {
    tree.setIndent(10);
    tree.setImageSize(16, 16);
    OutlineNode* parent = tree.insertNode(nullptr, new OutlineNode("p", 0, 0, -1), kInsertAfter);
    OutlineNode* child = tree.insertNode(parent, new OutlineNode("c", 0, 1, -1), kInsertLastChild);
    OutlineNode* plain = tree.insertNode(nullptr, new OutlineNode("t", 0, -1, -1), kInsertAfter);
    // Part 0 is the text, 1 the box and 2 the image. A row starts at 3 plus 10 per level; a box
    // adds 11 and an image 16, and the border pixel belongs to the part on its left, so 14 is
    // still box and 30 still image.
    struct Case {
        OutlineNode* node;
        int x;
        int part;
    } cases[] = {
        // parent: box up to 3 + 11, image up to 14 + 16
        {parent, 0, 1},
        {parent, 14, 1},
        {parent, 15, 2},
        {parent, 30, 2},
        {parent, 31, 0},
        // child at level 1, no children: image from 13 to 29
        {child, 13, 2},
        {child, 29, 2},
        {child, 30, 0},
        // no box, no image: text everywhere
        {plain, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tree.hitPart(c.node, c.x), c.part) << c.node->text() << " at " << c.x;
    host.hasChildrenAnswer = 1;
    EXPECT_EQ(tree.hitPart(plain, 14), 1) << "the owner says it has children";
    // Without boxes the parent's image moves left and spans 3 to 19, so 5 now hits it.
    tree.setShowBoxes(false);
    EXPECT_EQ(tree.hitPart(parent, 5), 2);
}

TEST_F(OutlineTreeTest, KeysMoveBetweenRowsAndOpenOrCloseBranches) {
    OutlineNode* a = add("a");
    add("a1", a);
    OutlineNode* b = add("b");
    // The rows are one sequence: a key acts on the selection and open state left by the one
    // before, so reordering them changes the expected values.
    struct Case {
        int key;
        const char* current;
        bool aExpanded;
    } cases[] = {
        {0x26, "a", false},                     // Up on the first row: the first row again
        {0x25, "a", false},                     // Left on a closed node in the first row: the same
        {0x27, "a", true},                      // Right on a closed node with children opens it
        {0x27, "a1", true},                     // Right on an open node moves down
        {0x27, "b", true},                      // Right on a node without children moves down
        {0x28, "b", true},                      // Down on the last row stays
        {0x26, "a1", true}, {0x25, "a", true},  // Left on a leaf moves up
        {0x25, "a", false},                     // Left on an open node closes it
        {0x41, "a", false},                     // other keys do nothing
    };
    tree.selectNode(a);
    for (const Case& c : cases) {
        tree.keyDown(c.key);
        EXPECT_EQ(tree.currentNode()->text(), c.current) << "key " << c.key;
        EXPECT_EQ(a->isExpanded(), c.aExpanded) << "key " << c.key;
    }
    (void)b;
}

TEST_F(OutlineTreeTest, SortChildrenOrdersTextsByteByByte) {
    OutlineNode* p = add("p");
    for (const char* t : {"b", "B", "a"})
        add(t, p);
    // These go under b, which is still the first child here; after the sort position 1 is B, so b
    // is then found by its text.
    for (const char* t : {"z", "y"})
        add(t, tree.nodeAt(1, 0, p));
    tree.sortChildren(p, 0);
    // B is 0x42, a is 0x61 and b is 0x62, so the capital comes first.
    EXPECT_EQ(texts(*p->children()), (std::vector<std::string>{"B", "a", "b"}));
    OutlineNode* b = tree.findByText("b", 1, nullptr);
    EXPECT_EQ(texts(*b->children()), (std::vector<std::string>{"z", "y"})) << "not recursive";
    tree.sortChildren(nullptr, 1);
    EXPECT_EQ(texts(*b->children()), (std::vector<std::string>{"y", "z"}));
}

TEST_F(OutlineTreeTest, RemovingTheCurrentNodesAncestorLeavesNoCurrentNode) {
    struct Case {
        const char* name;
        int removal;  // 0 removeNode of the ancestor, 1 removeChildren of the root, 2 clear
        std::vector<std::string> deletions;
    } cases[] = {
        {"removeNode", 0, {"10 leaf", "10 mid"}},
        {"removeChildren", 1, {"10 leaf", "10 mid", "10 other"}},
        {"clear", 2, {"10 leaf", "10 mid", "10 other", "10 root"}},
    };
    for (const Case& c : cases) {
        RecordingHost h;
        OutlineTree t(h, 0);
        OutlineNode* root = t.insertNode(nullptr, new OutlineNode("root", 0, -1, -1), kInsertAfter);
        OutlineNode* mid = t.insertNode(root, new OutlineNode("mid", 0, -1, -1), kInsertLastChild);
        OutlineNode* leaf = t.insertNode(mid, new OutlineNode("leaf", 0, -1, -1), kInsertLastChild);
        t.insertNode(root, new OutlineNode("other", 0, -1, -1), kInsertLastChild);
        t.expandNode(root);
        t.expandNode(mid);
        t.selectNode(leaf);
        // Drops the events sent while building and selecting, so that the log shows the removal
        // alone. A deselection of leaf would appear as event 1; the current node is expected to be
        // forgotten without one.
        h.log.clear();
        if (c.removal == 0)
            t.removeNode(mid);
        else if (c.removal == 1)
            t.removeChildren(root);
        else
            t.clear();
        EXPECT_EQ(t.currentNode(), nullptr) << c.name;
        EXPECT_EQ(h.log, c.deletions) << c.name << ": children before their parent, no deselection";
    }
}

TEST_F(OutlineTreeTest, RemovalKeepsAnUnrelatedCurrentNodeAndDropsEmptiedChildLists) {
    OutlineNode* a = add("a");
    OutlineNode* a1 = add("a1", a);
    OutlineNode* b = add("b");
    tree.selectNode(b);
    tree.removeNode(a1);
    EXPECT_EQ(tree.currentNode(), b);
    // The emptied list becomes null, so hasChildren depends on the owner's answer again, which is
    // 0 here.
    EXPECT_EQ(a->children(), nullptr);
    EXPECT_EQ(tree.hasChildren(a), 0);
    // A node of no tree is left alone and still belongs to the test, which deletes it through this
    // pointer.
    std::unique_ptr<OutlineNode> outside(new OutlineNode("outside", 0, -1, -1));
    tree.removeNode(outside.get());
    tree.removeNode(nullptr);
    tree.removeChildren(b);
    EXPECT_EQ(tree.nodeCount(), 2);
    tree.selectNode(a);
    tree.removeChildren(a);
    EXPECT_EQ(tree.currentNode(), a) << "removing a node's children keeps the node itself";
}

TEST_F(OutlineTreeTest, SelectingTheCurrentNodeAgainSendsNothing) {
    OutlineNode* a = add("a");
    tree.selectNode(a);
    host.log.clear();
    tree.selectNode(a);
    // Passing null doesn't clear the selection: a stays selected.
    tree.selectNode(nullptr);
    EXPECT_TRUE(host.log.empty());
    EXPECT_TRUE(a->isSelected());
}

TEST_F(OutlineTreeTest, EnsureVisibleScrollsTheRowIntoTheWindow) {
    for (int i = 0; i < 30; ++i)
        add(("n" + std::to_string(i)).c_str());
    // The answer is 1 for a row in view and 2 after scrolling, and the cases build on each other.
    // Row 5 needs 5 - 4 = 1 as the first row, origin 20; row 20 needs 16, origin 320; row 10 is
    // then above and becomes first itself, origin 200, which leaves rows 10 to 14 in view for the
    // last case.
    struct Case {
        int row;
        int answer;
        int origin;  // origin afterwards
    } cases[] = {
        {2, 1, 0},                   // in view
        {4, 1, 0},                   // the last whole row of a 100-pixel window
        {5, 2, 20},                  // just below: becomes the last whole row
        {20, 2, 320}, {10, 2, 200},  // above: becomes the first row
        {14, 1, 200},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tree.ensureVisible(tree.nodeAtRow(c.row)), c.answer) << c.row;
        EXPECT_EQ(host.origin, c.origin) << c.row;
        const int first = host.origin / 20;
        EXPECT_TRUE(c.row >= first && c.row <= first + 4) << c.row;
    }
    // The parent is closed, so the node has no row to scroll to and the answer is 0.
    OutlineNode* hidden = add("hidden", tree.nodeAtRow(0));
    EXPECT_EQ(tree.ensureVisible(hidden), 0);
    EXPECT_EQ(tree.ensureVisible(nullptr), 0);
}

TEST_F(OutlineTreeTest, HasChildrenAsksTheOwnerOnlyForNodesWithoutAChildList) {
    OutlineNode* a = add("a");
    host.logAsks = true;
    host.log.clear();
    EXPECT_EQ(tree.hasChildren(a), 0);
    host.hasChildrenAnswer = 1;
    // The owner is asked anew and its earlier answer is not kept: the change shows at once and the
    // log has two questions.
    EXPECT_EQ(tree.hasChildren(a), 1);
    EXPECT_EQ(host.log, (std::vector<std::string>{"9 a", "9 a"}));
    add("a1", a);
    host.log.clear();
    EXPECT_EQ(tree.hasChildren(a), 1);
    EXPECT_TRUE(host.log.empty());
    EXPECT_EQ(tree.hasChildren(nullptr), 0);
}

// A painter that writes what it is asked to draw.
class RecordingPainter : public OutlinePainter {
public:
    void box(int x, int y, bool expanded) override {
        calls.push_back("box " + std::to_string(x) + "," + std::to_string(y) +
                        (expanded ? " -" : " +"));
    }
    void image(int index, int x, int y) override {
        calls.push_back("image " + std::to_string(index) + " " + std::to_string(x) + "," +
                        std::to_string(y));
    }
    void text(int x, int y, const std::string& t, bool selected) override {
        calls.push_back("text " + t + " " + std::to_string(x) + "," + std::to_string(y) +
                        (selected ? " selected" : ""));
    }
    std::vector<std::string> calls;
};

TEST_F(OutlineTreeTest, PaintDrawsTheRowsInTheClipWithBoxesImagesAndTexts) {
    RecordingHost h;
    OutlineTree t(h, kOutlineAlignedColumns);
    t.setIndent(10);
    t.setImageSize(16, 12);
    OutlineNode* a = t.insertNode(nullptr, new OutlineNode("a", 0, 0, 1), kInsertAfter);
    t.insertNode(a, new OutlineNode("a1", 0, -1, -1), kInsertLastChild);
    t.insertNode(nullptr, new OutlineNode("b", 0, 2, -1), kInsertAfter);
    t.expandNode(a);
    t.selectNode(a);
    RecordingPainter painter;
    // Across a row the box at 3 is 11 wide, the image at 19 is 16 wide and the text starts at 40,
    // with gaps of 5. Level 1 adds 10, and the aligned flag keeps the columns of a missing box or
    // image, hence 50 for a1 and 40 for b.
    t.paint(painter, 0, 100);
    EXPECT_TRUE(t.painted());
    EXPECT_EQ(painter.calls,
              (std::vector<std::string>{"box 3,5 -", "image 1 19,5",
                                        "text a 40,1 selected",  // selected: the second image
                                        "text a1 50,21",  // aligned: empty image and box columns
                                        "image 2 19,45", "text b 40,41"}));
    RecordingPainter clipped;
    // Row a1 covers 20 to 40 and touches the start of the clip, so it is drawn; row a ends at 20
    // and is not.
    t.paint(clipped, 40, 45);
    EXPECT_EQ(clipped.calls,
              (std::vector<std::string>{"text a1 50,21", "image 2 19,45", "text b 40,41"}));
}

TEST_F(OutlineTreeTest, TheSecondImageStandsForASelectedOrWithFlagTwoAnOpenNode) {
    struct Case {
        unsigned flags;
        bool select, expand;
        int image;
    } cases[] = {
        {0, false, false, 4},
        {0, true, false, 5},
        {0, false, true, 4},
        {kOutlineSecondImageWhenExpanded, true, false, 4},
        {kOutlineSecondImageWhenExpanded, false, true, 5},
    };
    for (const Case& c : cases) {
        RecordingHost h;
        OutlineTree t(h, c.flags);
        t.setIndent(10);
        t.setImageSize(16, 16);
        OutlineNode* n = t.insertNode(nullptr, new OutlineNode("n", 0, 4, 5), kInsertAfter);
        // The child gives n a box, which is drawn first, so the image is the second call; it also
        // gives n something to expand.
        t.insertNode(n, new OutlineNode("c", 0, -1, -1), kInsertLastChild);
        if (c.select)
            t.selectNode(n);
        if (c.expand)
            t.expandNode(n);
        RecordingPainter painter;
        t.paint(painter, 0, 10);
        ASSERT_GE(painter.calls.size(), 2u);
        EXPECT_EQ(painter.calls[1].substr(0, 7), "image " + std::to_string(c.image))
            << c.flags << (c.select ? " selected" : "") << (c.expand ? " open" : "");
    }
}

TEST_F(OutlineTreeTest, ASiblingInsertedAfterAChildIsDrawnAtItsIndentation) {
    tree.setIndent(10);
    OutlineNode* p = add("p");
    OutlineNode* c = add("c", p);
    // kInsertAfter gives d the level of c, so x is 3 plus 10. Without the aligned flag nothing is
    // reserved for box and image, so the text itself starts at 13, and 41 puts it in the third
    // row.
    tree.insertNode(c, new OutlineNode("d", 0, -1, -1), kInsertAfter);
    tree.expandNode(p);
    RecordingPainter painter;
    tree.paint(painter, 0, 100);
    EXPECT_EQ(painter.calls.back(), "text d 13,41");
    EXPECT_EQ(tree.hitPart(tree.findByText("d", 1, nullptr), 13), 0);
    EXPECT_EQ(tree.nodeAtRow(2)->level(), 1);
}

}  // namespace
