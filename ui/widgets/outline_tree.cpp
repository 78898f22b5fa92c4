/*
 * Holds a tree of owned nodes as nested lists and drives it from the mouse, the keyboard and
 * program calls. Input becomes event codes for processEvent, which tells the host and changes
 * selection or expansion; for presses, toggling and expanding, a nonzero answer from the host
 * stops the change. Row numbers are not stored: rowOf and nodeAtRow count the shown nodes from the
 * roots, and painting follows the same order. Inserting and removing nodes ask for repaints only
 * after the first paint.
 */
#include "ui/widgets/outline_tree.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

// These equal the Win32 codes VK_LEFT to VK_DOWN, so windows.h is not needed here.
constexpr int kKeyLeft = 0x25;
constexpr int kKeyUp = 0x26;
constexpr int kKeyRight = 0x27;
constexpr int kKeyDown = 0x28;

// Depth first over a list: a node, then its children when `enter` says so. The visit answers
// false to stop the walk.
bool walk(const std::vector<OutlineNode*>& list, const std::function<bool(OutlineNode*)>& visit,
          bool shownOnly) {
    for (OutlineNode* node : list) {
        if (!visit(node))
            return false;
        // A false from a deeper level is passed up, so one stop ends the whole walk and not just
        // the innermost list.
        if (node->children() && (!shownOnly || node->isExpanded()))
            if (!walk(*node->children(), visit, shownOnly))
                return false;
    }
    return true;
}

}  // namespace

OutlineTree::OutlineTree(OutlineHost& host, unsigned flags) : host_(host), flags_(flags) {}

OutlineTree::~OutlineTree() {
    // Deleted nodes still report to nodeDeleted; the flag keeps those reports from reaching the
    // host while the tree is going away.
    ending_ = true;
    current_ = nullptr;
    for (OutlineNode* root : roots_)
        delete root;
}

void OutlineTree::nodeDeleted(OutlineNode* node) {
    if (current_ == node)
        current_ = nullptr;
    // This runs inside the node's destructor, when its children are already gone, so the host must
    // not keep the pointer.
    if (!ending_)
        processEvent(node, kOutlineDeleted);
}

// ---- the tree ----

std::vector<OutlineNode*>& OutlineTree::listOf(OutlineNode* parent) {
    if (!parent)
        return roots_;
    // hasChildren takes the mere existence of a list as having children, so whoever calls listOf
    // must put a node into it.
    if (!parent->children_)
        parent->children_.reset(new std::vector<OutlineNode*>);
    return *parent->children_;
}

void OutlineTree::adopt(OutlineNode* node, OutlineNode* parent, int level) {
    // Only the node itself is updated, not nodes below it. The level sets the indent that hitPart
    // expects.
    node->parent_ = parent;
    node->level_ = level;
}

OutlineNode* OutlineTree::insertNode(OutlineNode* reference, OutlineNode* node, int mode) {
    if (!node)
        return nullptr;
    // A refused node is left untouched and stays the caller's; an inserted one belongs to the
    // tree, which deletes it.
    if (reference && (mode < kInsertBefore || mode > kInsertLastChild))
        return nullptr;
    node->tree_ = this;
    if (!reference) {
        // Without a reference the node becomes a root: first for these two modes, last for any
        // other value.
        if (mode == kInsertBefore || mode == kInsertFirstChild)
            roots_.insert(roots_.begin(), node);
        else
            roots_.push_back(node);
        node->parent_ = nullptr;
    } else if (mode == kInsertFirstChild || mode == kInsertLastChild) {
        std::vector<OutlineNode*>& list = listOf(reference);
        list.insert(mode == kInsertFirstChild ? list.begin() : list.end(), node);
        adopt(node, reference, reference->level_ + 1);
    } else {
        std::vector<OutlineNode*>& list = listOf(reference->parent_);
        auto at = std::find(list.begin(), list.end(), reference);
        // A reference missing from its list falls back to the front or the end.
        if (at == list.end())
            at = mode == kInsertBefore ? list.begin() : list.end();
        else if (mode == kInsertAfter)
            ++at;
        list.insert(at, node);
        adopt(node, reference->parent_, reference->level_);
    }
    if (painted_) {
        host_.repaintAll();
        host_.updateScrollRange();
    }
    return node;
}

OutlineNode* OutlineTree::insertAt(OutlineNode* parent, OutlineNode* node, int position) {
    if (!node)
        return nullptr;
    // In an empty list the position does not matter.
    if (parent && !parent->children_)
        return insertNode(parent, node, kInsertLastChild);
    std::vector<OutlineNode*>& list = listOf(parent);
    node->tree_ = this;
    // Positions count from 1: in A, B, C position 2 puts the node before B, while 0 or 4 appends
    // it.
    if (position >= 1 && position <= static_cast<int>(list.size()))
        list.insert(list.begin() + (position - 1), node);
    else
        list.push_back(node);
    adopt(node, parent, parent ? parent->level_ + 1 : 0);
    if (painted_) {
        host_.repaintAll();
        host_.updateScrollRange();
    }
    return node;
}

std::vector<OutlineNode*>* OutlineTree::findList(const OutlineNode* node,
                                                 std::vector<OutlineNode*>& in) {
    // The node is only compared by address and not read, so contains and removeNode can be asked
    // about a pointer that is no longer in the tree.
    if (std::find(in.begin(), in.end(), node) != in.end())
        return &in;
    for (OutlineNode* child : in)
        if (child->children_)
            if (std::vector<OutlineNode*>* found = findList(node, *child->children_))
                return found;
    return nullptr;
}

bool OutlineTree::contains(const OutlineNode* node) const {
    return node &&
           const_cast<OutlineTree*>(this)->findList(node, const_cast<OutlineTree*>(this)->roots_);
}

void OutlineTree::forgetCurrentWithin(const OutlineNode* subtree, bool includeSelf) {
    // Climbs from the current node to its root; meeting the subtree's top on the way means the
    // selection lies inside. With includeSelf false, a selection on the top itself is kept.
    for (const OutlineNode* p = current_; p; p = p->parent_)
        if (p == subtree && (includeSelf || p != current_)) {
            current_ = nullptr;
            return;
        }
}

void OutlineTree::removeNode(OutlineNode* node) {
    if (!node)
        return;
    std::vector<OutlineNode*>* list = findList(node, roots_);
    if (!list)
        return;
    // This needs the parent links and so comes before the deletion. The host gets no deselected
    // event.
    forgetCurrentWithin(node, true);
    list->erase(std::find(list->begin(), list->end(), node));
    OutlineNode* parent = node->parent_;
    // An empty list would still count as children and keep the node's box; without it hasChildren
    // asks the host again.
    if (list != &roots_ && list->empty() && parent)
        parent->children_.reset();
    delete node;
    if (painted_) {
        host_.repaintAll();
        host_.updateScrollRange();
    }
}

void OutlineTree::removeChildren(OutlineNode* node) {
    if (!node || !node->children_)
        return;
    forgetCurrentWithin(node, false);
    // The list is detached first, so the node already has no children when the deletion events
    // reach the host. Its expanded state stays as it was.
    std::unique_ptr<std::vector<OutlineNode*>> children = std::move(node->children_);
    for (OutlineNode* child : *children)
        delete child;
    if (painted_) {
        host_.repaintAll();
        host_.updateScrollRange();
    }
}

void OutlineTree::clear() {
    current_ = nullptr;
    std::vector<OutlineNode*> roots;
    // The tree is already empty while the host hears of each deleted node.
    roots.swap(roots_);
    for (OutlineNode* root : roots)
        delete root;
    host_.repaintAll();
    host_.updateScrollRange();
}

int OutlineTree::nodeCount() const {
    int count = 0;
    walk(
        roots_, [&](OutlineNode*) { return ++count, true; }, false);
    return count;
}

int OutlineTree::visibleCount() const {
    int count = 0;
    walk(
        roots_, [&](OutlineNode*) { return ++count, true; }, true);
    return count;
}

OutlineNode* OutlineTree::nodeAt(int index, int deep, OutlineNode* parent) const {
    const std::vector<OutlineNode*>* list = parent ? parent->children_.get() : &roots_;
    if (!list)
        return nullptr;
    // The shallow index counts from 1, the deep one from 0. For roots A (with child A1) and B,
    // index 1 gives A when shallow and A1 when deep. The deep count includes nodes under collapsed
    // ones.
    if (!deep)
        return index >= 1 && index <= static_cast<int>(list->size()) ? (*list)[index - 1] : nullptr;
    OutlineNode* found = nullptr;
    int position = 0;
    walk(
        *list,
        [&](OutlineNode* node) {
            if (position++ == index)
                found = node;
            return !found;
        },
        false);
    return found;
}

OutlineNode* OutlineTree::findByText(const char* text, int deep, OutlineNode* parent) const {
    const std::vector<OutlineNode*>* list = parent ? parent->children_.get() : &roots_;
    if (!list || !text)
        return nullptr;
    for (OutlineNode* node : *list) {
        // The match is exact and respects case. A node is tested before its children, so the first
        // match in depth-first order wins.
        if (node->text_ == text)
            return node;
        if (deep)
            if (OutlineNode* found = findByText(text, deep, node))
                return found;
    }
    return nullptr;
}

void OutlineTree::sortChildren(OutlineNode* parent, int recursive) {
    std::vector<OutlineNode*>* list = parent ? parent->children_.get() : &roots_;
    if (!list)
        return;
    if (list->size() > 1)
        std::sort(list->begin(), list->end(), [](const OutlineNode* a, const OutlineNode* b) {
            // Compares bytes, so capitals sort before small letters. Equal texts may change
            // places, and nothing is repainted here.
            return std::strcmp(a->text_.c_str(), b->text_.c_str()) < 0;
        });
    if (recursive)
        for (OutlineNode* node : *list)
            sortChildren(node, 1);
}

int OutlineTree::rowOf(const OutlineNode* node) const {
    int row = 0;
    int found = -1;
    walk(
        roots_,
        [&](OutlineNode* n) {
            // The row is the number of shown nodes before this one. It stays -1 for a node under a
            // collapsed parent or outside the tree.
            if (n == node)
                found = row;
            ++row;
            return found < 0;
        },
        true);
    return found;
}

OutlineNode* OutlineTree::nodeAtRow(int row) const {
    if (row < 0)
        return nullptr;
    int at = 0;
    OutlineNode* found = nullptr;
    walk(
        roots_,
        [&](OutlineNode* n) {
            if (at++ == row)
                found = n;
            return !found;
        },
        true);
    return found;
}

int OutlineTree::hasChildren(OutlineNode* node) {
    if (!node)
        return 0;
    if (node->children_)
        return 1;
    // The host can claim children that do not exist yet, so that a node gets a box and is filled
    // when it is opened.
    OutlineEvent event{node, kOutlineHasChildren};
    return host_.notify(event) ? 1 : 0;
}

// ---- selection, opening and events ----

void OutlineTree::repaintRow(OutlineNode* node) {
    const int row = rowOf(node);
    if (row >= 0) {
        // Row 5 at height 16 with the origin at 32 starts at 5 * 16 - 32 = 48 in the window.
        host_.repaintBand(row * rowHeight_ - host_.originY(), rowHeight_);
        host_.updateNow();
    }
}

void OutlineTree::repaintFrom(OutlineNode* node) {
    const int row = rowOf(node);
    if (row < 0)
        host_.repaintAll();
    else
        host_.repaintBand(row * rowHeight_ - host_.originY(), -1);
}

void OutlineTree::repaintNode(OutlineNode* node) {
    if (!painted_ || !node)
        return;
    const int row = rowOf(node);
    if (row < 0)
        host_.repaintAll();
    else
        host_.repaintBand(row * rowHeight_ - host_.originY(), rowHeight_);
}

void OutlineTree::selectNode(OutlineNode* node) {
    if (!node || node == current_)
        return;
    // The host hears of the deselection while current_ is still the old node, and of the selection
    // when it is already the new one.
    if (OutlineNode* old = current_) {
        old->selected_ = false;
        processEvent(old, kOutlineDeselected);
        repaintRow(old);
    }
    node->selected_ = true;
    current_ = node;
    processEvent(node, kOutlineSelected);
    repaintRow(node);
    // Reads current_ again because the host may have changed the selection during the events; null
    // is accepted.
    ensureVisible(current_);
}

void OutlineTree::expandNode(OutlineNode* node) {
    if (node)
        processEvent(node, kOutlineExpand);
}

void OutlineTree::collapseNode(OutlineNode* node) {
    if (node)
        processEvent(node, kOutlineCollapsed);
}

void OutlineTree::toggleNode(OutlineNode* node) {
    if (node)
        processEvent(node, kOutlineToggle);
}

void OutlineTree::toggle(OutlineNode* node, int code) {
    (void)code;
    OutlineEvent expand{node, kOutlineExpand};
    if (!node->expanded_) {
        // Before opening, the host is asked and can refuse or add the children first. Closing is
        // only reported, after it is done.
        if (host_.notify(expand))
            return;
        node->expanded_ = true;
    } else {
        node->expanded_ = false;
    }
    repaintFrom(node);
    host_.updateScrollRange();
    if (!node->expanded_) {
        OutlineEvent collapsed{node, kOutlineCollapsed};
        host_.notify(collapsed);
    }
}

int OutlineTree::processEvent(OutlineNode* node, int code) {
    OutlineEvent event{node, code};
    switch (code) {
    case kOutlineSelected:
    case kOutlineDeselected:
    case kOutlineDeleted:
        return host_.notify(event);
    case kOutlineImagePressed:
    case kOutlineTextPressed: {
        // A nonzero answer keeps the selection as it is.
        const int answer = host_.notify(event);
        if (!answer)
            selectNode(node);
        return answer;
    }
    case kOutlineDoublePress:
        if (const int answer = host_.notify(event))
            return answer;
        // A double press goes on as a box press. Opening a node this way sends double press, box
        // press and expand in turn, and a nonzero answer to any of them ends it.
        event.code = kOutlineBoxPressed;
        [[fallthrough]];
    case kOutlineBoxPressed:
    case kOutlineToggle:
        if (const int answer = host_.notify(event))
            return answer;
        toggle(node, event.code);
        return 0;
    case kOutlineExpand:
        if (const int answer = host_.notify(event))
            return answer;
        if (!node->expanded_) {
            node->expanded_ = true;
            repaintFrom(node);
            host_.updateScrollRange();
        }
        return 0;
    case kOutlineCollapsed:
        // Collapsing cannot be refused: the host is told afterwards, and only if the node was
        // open.
        if (node->expanded_) {
            node->expanded_ = false;
            repaintFrom(node);
            host_.updateScrollRange();
            return host_.notify(event);
        }
        return 0;
    default:
        return 0;
    }
}

// ---- input ----

int OutlineTree::hitPart(OutlineNode* node, int x) {
    // Takes off the same left margin of 3 that paint uses, then each part's width in drawing
    // order; the part that brings the rest to 0 or below was hit. At level 1 with indent 20, x =
    // 30 leaves 7 and hits the box (1); x = 40 leaves 6 after the box and hits an image 16 wide
    // (2). The text is 0.
    int rest = x - node->level_ * indent_ - 3;
    if ((flags_ & kOutlineAlignedColumns) && node->image_ == -1 && hasImages_)
        rest -= imageWidth_;
    if (showBoxes_ && hasChildren(node)) {
        rest -= 11;
        if (rest <= 0)
            return 1;
    }
    if (node->image_ != -1) {
        rest -= imageWidth_;
        if (rest <= 0)
            return 2;
    }
    return 0;
}

int OutlineTree::mousePress(int x, int y, int button, unsigned now, unsigned doubleClickTime) {
    if (!host_.focused())
        host_.takeFocus();
    OutlineNode* node = nodeAtRow((y + host_.originY()) / rowHeight_);
    if (!node)
        return 1;
    // Worked out before the event, which may open or close the node.
    const int part = hitPart(node, x);
    processEvent(node, part == 1   ? kOutlineBoxPressed
                       : part == 2 ? kOutlineImagePressed
                                   : kOutlineTextPressed);
    if (button == 1) {
        // With the last press at 1000 and a limit of 500, a press at 1400 is a double one. The
        // wider type keeps the sum from wrapping.
        if (static_cast<unsigned long long>(lastPress_) + doubleClickTime >= now) {
            // Forgetting the time makes a third quick press count as a first one.
            lastPress_ = 0;
            if (part != 1)
                processEvent(node, kOutlineDoublePress);
        } else {
            lastPress_ = now;
        }
    }
    return 1;
}

void OutlineTree::keyDown(int virtualKey) {
    OutlineNode* current = current_;
    if (!current)
        return;
    const int key = virtualKey & 0xFF;
    // Left closes an open node and Right opens a closed one; in other cases they move like Up and
    // Down.
    if (key == kKeyLeft && current->expanded_ && hasChildren(current)) {
        processEvent(current, kOutlineBoxPressed);
        return;
    }
    if (key == kKeyRight && !current->expanded_ && hasChildren(current)) {
        processEvent(current, kOutlineBoxPressed);
        return;
    }
    if (key != kKeyLeft && key != kKeyUp && key != kKeyRight && key != kKeyDown)
        return;
    const int row = rowOf(current);
    if (row < 0)
        return;
    const bool up = key == kKeyLeft || key == kKeyUp;
    // Going up from row 0 gives the same node, which selectNode ignores; going down from the last
    // row gives null.
    OutlineNode* target = nodeAtRow(up ? (row > 0 ? row - 1 : 0) : row + 1);
    // Sent as a text press so that the host can refuse it as it can a click.
    if (target)
        processEvent(target, kOutlineTextPressed);
}

// ---- painting and scrolling ----

void OutlineTree::paintList(const std::vector<OutlineNode*>& list, OutlinePainter& painter, int& x,
                            int& y, int clipTop, int clipBottom, bool& done) {
    for (OutlineNode* node : list) {
        if (y + rowHeight_ >= clipTop && clipBottom >= y)
            node->draw(painter, x, y, *this);
        // Rows above the clip advance y too, or the ones below would be drawn too high.
        y += rowHeight_;
        if (clipBottom < y) {
            // Tells the outer levels to stop as well, since every later row lies below the clip.
            done = true;
            return;
        }
        if (node->children_ && node->expanded_) {
            x += indent_;
            paintList(*node->children_, painter, x, y, clipTop, clipBottom, done);
            x -= indent_;
            if (done)
                return;
        }
    }
}

void OutlineTree::paint(OutlinePainter& painter, int clipTop, int clipBottom) {
    // From now on changes to the nodes ask the host for repaints. The clip limits count from the
    // top of row 0, not from the window.
    painted_ = true;
    int x = 3;
    int y = 0;
    bool done = false;
    paintList(roots_, painter, x, y, clipTop, clipBottom, done);
}

int OutlineTree::ensureVisible(OutlineNode* node) {
    if (!node)
        return 0;
    const int row = rowOf(node);
    if (row < 0)
        return 0;
    const int top = host_.windowTop();
    const int bottom = host_.windowBottom();
    const int origin = host_.originY();
    // Answers 0 for a node that is not shown, 1 when no scrolling was needed and 2 after
    // scrolling.
    if (origin / rowHeight_ > row) {
        host_.scrollToRow(row);
        return 2;
    }
    // A window of 100 with rows of 20 and the origin at 40 shows whole rows up to (100 - 20 + 40)
    // / 20 = 6. Row 8 then scrolls to 8 + 1 - 5 = 4, showing rows 4 to 8.
    if ((bottom - rowHeight_ - top + origin) / rowHeight_ >= row)
        return 1;
    // The node's row becomes the last whole row in the window.
    host_.scrollToRow(std::max(0, row + 1 - (bottom - top) / rowHeight_));
    return 2;
}
