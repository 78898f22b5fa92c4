/*
 * Keeps a tree of rectangles and lays out the children of each node. A new rectangle enters
 * through setRect(), which stores it and then either moves the bound window, whose WM_SIZE leads
 * to update(), or calls rearrange() directly. rearrange() computes the children's rectangles and
 * hands them on through their own setRect(), so layout travels down the tree. Parent and child
 * pointers are kept in step by appendChild(), removeChild() and the destructor; the tree does not
 * own its nodes.
 */
#include "qarvo/layout/qarvo_sizer.h"

#include <algorithm>

QarvoSizer::QarvoSizer(QarvoSizer* parent) : default_(parent == nullptr) {
    if (parent)
        parent->appendChild(this);
}

QarvoSizer::QarvoSizer(QarvoPoint position, QarvoSize size) : position_(position), size_(size) {}

QarvoSizer::QarvoSizer(const QarvoRect& rect) {
    storeRect(rect);
}

QarvoSizer::QarvoSizer(int x, int y, int width, int height)
    : position_(x, y), size_(width, height) {}

// Unlinks both ways, so neither the parent nor the children keep a pointer to this sizer. The
// children are not deleted; they are left without a parent.
QarvoSizer::~QarvoSizer() {
    if (parent_)
        parent_->removeChild(this);
    for (QarvoSizer* child : children_)
        child->parent_ = nullptr;
}

// A child has one parent at a time, so it leaves its old one first. Appending it again to the same
// parent moves it to the end of the layout order.
void QarvoSizer::appendChild(QarvoSizer* child) {
    if (!child || child == this)
        return;
    if (child->parent_)
        child->parent_->removeChild(child);
    child->parent_ = this;
    children_.push_back(child);
}

void QarvoSizer::removeChild(QarvoSizer* child) {
    auto found = std::find(children_.begin(), children_.end(), child);
    if (found == children_.end())
        return;
    children_.erase(found);
    child->parent_ = nullptr;
}

// The order matters because each edge band is cut from what earlier ones left: the last child gets
// its band from the smallest remainder.
void QarvoSizer::moveToEnd(QarvoSizer* child) {
    auto found = std::find(children_.begin(), children_.end(), child);
    if (found == children_.end())
        return;
    children_.erase(found);
    children_.push_back(child);
}

void QarvoSizer::storeRect(const QarvoRect& rect) {
    position_ = rect.topLeft;
    size_ = rect.size();
    default_ = false;
}

// With a window, the area starts at (0, 0), and the stored size stands in when the client size
// cannot be read. Without one, it is this sizer's rectangle in its parent's coordinates.
QarvoRect QarvoSizer::childArea() const {
    QarvoSize client;
    if (window_ && readClientSize(client))
        return QarvoRect(0, 0, client.cx, client.cy);
    if (window_)
        return QarvoRect(0, 0, size_.cx, size_.cy);
    return rect();
}

// A trial run of the edge pass: each band is cut from a local copy and then dropped, so no child
// is moved.
QarvoRect QarvoSizer::areaBesideEdges() const {
    const QarvoRect area = childArea();
    QarvoRect remaining = area;
    if (arranger_)
        return remaining;
    QarvoRect band;
    for (QarvoSizer* child : children_)
        child->place(remaining, area, false, band);
    return remaining;
}

void QarvoSizer::setRect(const QarvoRect& rect, int flags) {
    (void)flags;
    storeRect(rect);
    if (window_)
        moveWindow(rect);  // the window's WM_SIZE lays out its children
    else
        rearrange();
}

// Without a readable window the new rectangle arrives indirectly, when the parent's layout calls
// setRect() on this child.
void QarvoSizer::recompute() {
    QarvoRect current;
    if (window_ && readWindowRect(current)) {
        storeRect(current);
        return;
    }
    if (parent_)
        parent_->rearrange();
}

void QarvoSizer::setSize(int cx, int cy) {
    // From a size of 200 by 100, setSize(0, 150) gives 200 by 150. An unchanged result returns
    // early and causes no move or layout.
    QarvoSize next(cx > 0 ? cx : size_.cx, cy > 0 ? cy : size_.cy);
    if (next.cx == size_.cx && next.cy == size_.cy)
        return;
    size_ = next;
    if (window_)
        moveWindow(rect());
    else
        rearrange();
}

void QarvoSizer::moveTo(QarvoPoint position) {
    // WM_MOVE reports the client area's origin; a bordered window's rectangle starts further
    // out, so a bound window is read again instead.
    QarvoRect current;
    if (window_ && readWindowRect(current)) {
        position_ = current.topLeft;
        return;
    }
    position_ = position;
}

// Stores the rectangle rather than calling setRect(), which would move the window again in answer
// to its own size change.
void QarvoSizer::update() {
    QarvoRect current;
    if (window_ && readWindowRect(current))
        storeRect(current);
    rearrange();
}

void QarvoSizer::fillRecord(QarvoPlacementRecord& record) {
    record.position = position_;
    // Minimum, requested and maximum become the same, so the arranger sees a child of fixed size.
    record.setSizes(size_);
    record.kind = kind_;
    record.code = 0;
}

bool QarvoSizer::place(QarvoRect&, const QarvoRect&, bool, QarvoRect&) {
    return false;
}

void QarvoSizer::measure(QarvoPlacementRecord& record) {
    if (!arranger_)
        return;
    std::vector<QarvoSizer*> list(children_);
    list.push_back(nullptr);
    arranger_->measure(record, list.data());
}

void QarvoSizer::rearrange() {
    // Up to five nested runs are let through; the sixth returns at once. Both exits below must
    // lower the count again.
    if (arranging_ > 4)  // a child's move that lays this sizer out again, without end
        return;
    ++arranging_;
    // A snapshot: a child may leave the list while it is being placed.
    std::vector<QarvoSizer*> list(children_);
    QarvoRect area = childArea();
    if (arranger_) {
        QarvoRect used = area;
        list.push_back(nullptr);
        // The count leaves out the terminating null. The extent written to the copy is not used
        // here.
        arranger_->arrange(used, list.data(), static_cast<int>(list.size()) - 1);
        --arranging_;
        return;
    }
    std::vector<QarvoRect> placed(list.size());
    std::vector<bool> isPlaced(list.size(), false);
    QarvoRect remaining = area;
    // Edges go first for the whole list, so a fill child listed before a top band of 20 in a 200
    // by 100 area still gets the 200 by 80 that is left.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (!isPlaced[i] && list[i]->place(remaining, area, pass == 1, placed[i]))
                isPlaced[i] = true;
        }
    }
    // Moves start after all rectangles are known, because setRect() can run code that changes the
    // child list. Looking the pointer up in the live list first avoids calling a child that has
    // been removed or deleted meanwhile.
    for (size_t i = 0; i < list.size(); ++i) {
        if (isPlaced[i] &&
            std::find(children_.begin(), children_.end(), list[i]) != children_.end())
            list[i]->setRect(placed[i], 0);
    }
    --arranging_;
}

QarvoRelativeSizer::QarvoRelativeSizer(int kind, int value, QarvoSizer* reference)
    : QarvoSizer(reference), value_(value) {
    setKind(kind);
}

QarvoRelativeSizer::QarvoRelativeSizer(int kind, QarvoSize value, QarvoSizer* reference)
    : QarvoSizer(reference), value_(0) {
    setKind(kind);
    // Must follow setKind(), since setValue() picks the width or the height by the kind.
    setValue(value);
}

void QarvoRelativeSizer::setValue(QarvoSize value) {
    value_ = (kind() == qarvoPlaceLeft || kind() == qarvoPlaceRight) ? value.cx : value.cy;
}

bool QarvoRelativeSizer::place(QarvoRect& remaining, const QarvoRect&, bool fillPass,
                               QarvoRect& placed) {
    if (qarvoIsEdgeKind(kind())) {
        if (fillPass)
            return false;
        placed = qarvoTakeEdgeBand(remaining, kind(), value_);
        return true;
    }
    if (!fillPass)
        return false;
    // The remainder is not reduced, so several fill children all receive the same rectangle.
    placed = remaining;
    return true;
}

QarvoProportionalSizer::QarvoProportionalSizer(int side, double along, double thickness,
                                               QarvoSizer* reference)
    : QarvoSizer(reference), side_(side), along_(along), thickness_(thickness) {
    setKind(qarvoIsEdgeKind(side) ? side : qarvoPlaceFill);
}

bool QarvoProportionalSizer::place(QarvoRect& remaining, const QarvoRect& area, bool fillPass,
                                   QarvoRect& placed) {
    // Takes part in the edge pass alone; a side that is not an edge answers false in both passes.
    if (fillPass || !qarvoIsEdgeKind(side_))
        return false;
    placed = qarvoTakeProportionalBand(remaining, area, side_, along_, thickness_);
    return true;
}
