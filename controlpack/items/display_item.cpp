/*
 * Keeps a tree of rectangles inside a window and passes painting, layout and input down it. A
 * container offers a button press to its children in order and remembers the one that accepts in
 * capture_, which then receives moves and the release. Separately, setActive and clearActive
 * maintain the active_ lists and flags up the tree. On destruction an item takes itself out of its
 * parent, while a container detaches its children before deleting them.
 */
#include "controlpack/items/display_item.h"

#include <windows.h>

#include <algorithm>

#include "qarvo/core/qarvo_app.h"
#include "qarvo/layout/qarvo_sizer.h"
#include "qarvo/windows/qarvo_window.h"

namespace {

bool eraseFrom(std::vector<DisplayItem*>& list, DisplayItem* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

QarvoPoint pointOf(const QarvoEvent& event) {
    return QarvoPoint::fromLParam(static_cast<DWORD>(event.lParam));
}

}  // namespace

DisplayItem::DisplayItem(ContainerItem* parent, QarvoSizer* sizer)
    : sizer_(sizer), parent_(parent) {}

DisplayItem::~DisplayItem() {
    if (hooks_) {
        for (QarvoObject* hook : *hooks_)
            delete hook;
        delete hooks_;
    }
    // The item owns its sizer, so one that belongs to something else must be detached with
    // setSizer(nullptr) before this runs.
    delete sizer_;
    if (parent_) {
        parent_->removeChild(this);
        if (isActive())
            clearActive(itemActiveBit);
    }
}

QarvoRect DisplayItem::rect() const {
    if (!sizer_)
        return QarvoRect();
    return QarvoRect(sizer_->position(), sizer_->size());
}

// A container answers from its own window_, a plain item through its parent; with neither, the
// application's main window is used, or null without an application.
QarvoWindow* DisplayItem::window() const {
    if (window_)
        return window_;
    if (parent_)
        return parent_->window();
    return qarvoApp ? qarvoApp->mainWindow() : nullptr;
}

QarvoDisplay* DisplayItem::display() const {
    QarvoWindow* w = window();
    return w ? w->display() : nullptr;
}

bool DisplayItem::contains(QarvoPoint p) {
    if (!visible_)
        return false;
    QarvoRect r = rect();
    // All four edges count as inside: for x from 10 to 20, both 10 and 20 hit. intersects is
    // stricter, so a rectangle that begins at 20 does not overlap this one.
    return p.x >= r.left() && p.x <= r.right() && p.y >= r.top() && p.y <= r.bottom();
}

bool DisplayItem::intersects(const QarvoRect& o) {
    if (!visible_)
        return false;
    QarvoRect r = rect();
    return std::max(r.top(), o.top()) < std::min(r.bottom(), o.bottom()) &&
           std::max(r.left(), o.left()) < std::min(r.right(), o.right());
}

bool DisplayItem::acceptsMouse(QarvoPoint point) {
    return contains(point);
}
bool DisplayItem::needsPaint(const QarvoRect& r) {
    return intersects(r);
}
int DisplayItem::onButtonUp(QarvoEvent&) {
    return 0;
}
int DisplayItem::onButtonDown(QarvoEvent&) {
    return 0;
}
int DisplayItem::onMouseMove(QarvoEvent&) {
    return 0;
}
int DisplayItem::onChar(QarvoEvent&) {
    return 0;
}

void DisplayItem::applyDrawingHooks() {
    if (!hooks_)
        return;
    for (QarvoObject* hook : *hooks_) {
        if (auto* h = dynamic_cast<DrawingHook*>(hook))
            h->apply(display());
    }
}

void DisplayItem::draw(const QarvoRect*) {}
void DisplayItem::layout() {}
void DisplayItem::setVisible(int flag) {
    visible_ = flag ? 1 : 0;
}

// Enters the item in its parent's active_ list and climbs until it meets a container already
// active, which has its own entry further up. With a leaf in A under a root, the first call fills
// A's list and the root's; a second leaf in A only lengthens A's.
void DisplayItem::setActive(int bits) {
    if ((flags_ & bits) == bits)
        return;
    flags_ |= bits;
    DisplayItem* item = this;
    while (ContainerItem* p = item->parent_) {
        p->active_.push_back(item);
        if (p->isActive())
            break;
        p->flags_ |= itemActiveBit;
        item = p;
    }
}

// Undoes setActive: a container left with an empty list loses its active bit and leaves its own
// parent's list, and the climb ends at the first one that still has entries. The result tells
// whether the item itself was in its parent's list, so an item without a parent returns false.
bool DisplayItem::clearActive(int bits) {
    if ((flags_ & bits) == 0)
        return false;
    flags_ &= ~bits;
    bool found = false;
    DisplayItem* item = this;
    while (ContainerItem* p = item->parent_) {
        bool here = eraseFrom(p->active_, item);
        if (item == this)
            found = here;
        if (!p->active_.empty())
            break;
        if (!p->isActive())
            break;
        p->flags_ &= ~itemActiveBit;
        item = p;
    }
    return found;
}

void DisplayItem::addDrawingHook(QarvoObject* hook) {
    if (!hook)
        return;
    if (!hooks_)
        hooks_ = new std::vector<QarvoObject*>;
    hooks_->push_back(hook->keep());
}

void DisplayItem::replaceDrawingHook(QarvoObject* hook) {
    if (!hook)
        return;
    if (hooks_) {
        if (std::find(hooks_->begin(), hooks_->end(), hook) == hooks_->end())
            hooks_->push_back(hook);
        return;
    }
    hooks_ = new std::vector<QarvoObject*>;
    QarvoObject* kept = hook->keep();
    if (kept != hook)
        delete hook;
    hooks_->push_back(kept);
}

void DisplayItem::captureMouse() {
    QarvoWindow* w = window();
    if (w && w->hwnd())
        SetCapture(w->hwnd());
}

void DisplayItem::releaseMouse() {
    ReleaseCapture();
}

// ---- ContainerItem ----

ContainerItem::ContainerItem(ContainerItem* parent, QarvoSizer* sizer)
    : DisplayItem(parent, sizer) {
    if (parent)
        window_ = parent->window();
}

ContainerItem::~ContainerItem() {
    std::vector<DisplayItem*> list;
    list.swap(children_);
    active_.clear();
    capture_ = nullptr;
    for (DisplayItem* child : list) {
        // Without a parent, the child's destructor does not call back into this half-destroyed
        // container.
        child->setParent(nullptr);
        delete child;
    }
}

bool ContainerItem::contains(QarvoPoint p) {
    return DisplayItem::contains(p);
}
bool ContainerItem::intersects(const QarvoRect& r) {
    return DisplayItem::intersects(r);
}

void ContainerItem::addChild(DisplayItem* item) {
    if (item)
        children_.push_back(item);
}

void ContainerItem::removeChild(DisplayItem* item) {
    eraseFrom(children_, item);
    if (capture_ == item)
        capture_ = nullptr;
}

DisplayItem* ContainerItem::lastChild() const {
    return children_.empty() ? nullptr : children_.back();
}

void ContainerItem::draw(const QarvoRect* rect) {
    if (children_.empty())
        return;
    applyDrawingHooks();
    // The loop runs over a copy, so a child that adds an item to children_ while drawing does not
    // invalidate it.
    std::vector<DisplayItem*> list = children_;
    for (DisplayItem* child : list) {
        if (!rect || (child->needsPaint(*rect) && child->isVisible()))
            child->draw(rect);
    }
}

void ContainerItem::layout() {
    std::vector<DisplayItem*> list = children_;
    for (DisplayItem* child : list)
        child->layout();
}

void ContainerItem::setVisible(int flag) {
    DisplayItem::setVisible(flag);
    for (DisplayItem* child : children_)
        child->setVisible(flag);
}

int ContainerItem::onButtonDown(QarvoEvent& event) {
    if (children_.empty())
        return 0;
    capture_ = nullptr;
    QarvoPoint p = pointOf(event);
    std::vector<DisplayItem*> list = children_;
    for (DisplayItem* child : list) {
        if (child->contains(p) && child->acceptsMouse(p)) {
            // Set before the call so that the child already holds the capture inside its handler;
            // if it declines, the next child under the point is tried.
            capture_ = child;
            if (child->onButtonDown(event))
                return 1;
        }
    }
    capture_ = nullptr;
    return 0;
}

int ContainerItem::onMouseMove(QarvoEvent& event) {
    // No hit test here: a captured child also gets moves outside its rectangle, which is how a
    // pressed ButtonFaceItem learns that the pointer has left it.
    if (capture_)
        return capture_->onMouseMove(event);
    QarvoPoint p = pointOf(event);
    std::vector<DisplayItem*> list = children_;
    for (DisplayItem* child : list) {
        if (child->contains(p) && child->acceptsMouse(p) && child->onMouseMove(event))
            return 1;
    }
    return 0;
}

int ContainerItem::onButtonUp(QarvoEvent& event) {
    if (!capture_)
        return 0;
    DisplayItem* former = capture_;
    // Cleared first, so a capture set by the handler survives this call.
    capture_ = nullptr;
    return former->onButtonUp(event);
}

int ContainerItem::onChar(QarvoEvent& event) {
    std::vector<DisplayItem*> list = children_;
    for (DisplayItem* child : list) {
        if (child->onChar(event))
            return 1;
    }
    return 0;
}

RootItem::RootItem(QarvoWindow* window)
    : ContainerItem(nullptr, window ? window->sizer() : nullptr) {
    window_ = window;
}

// ---- BodyTextItem ----

BodyTextItem::BodyTextItem(ContainerItem* parent, QarvoSizer* sizer)
    : ContainerItem(parent, sizer) {}

BodyTextItem::~BodyTextItem() {
    DisplayItem* body = body_;
    DisplayItem* text = text_;
    body_ = text_ = nullptr;
    // Parts whose parent is this container remove themselves from children_ as they are deleted,
    // so the base destructor does not delete them a second time.
    delete body;
    delete text;
}

DisplayItem* BodyTextItem::textItem() {
    return text_;
}
