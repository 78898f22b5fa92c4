// Display items: light-weight rectangles inside a window that draw themselves on the window's
// display and may take mouse and key input. Items form one tree per window; the root belongs to
// an item pane or an item control, which forwards painting, sizing, mouse and keys to it.
//
// An item's rectangle is its sizer's current position and size, in the window's drawing
// coordinates. Containers own their children and paint and hit-test them in the order they were
// added. The active bit (0x1) marks an item that, or whose descendant, takes input.
#pragma once

#include <vector>

#include "qarvo/core/qarvo_event.h"
#include "qarvo/core/qarvo_geometry.h"
#include "qarvo/core/qarvo_object.h"

class QarvoSizer;
class QarvoDisplay;
class QarvoWindow;
class ContainerItem;

enum : int { itemActiveBit = 0x1 };

class DisplayItem : public QarvoObject {
public:
    DisplayItem(ContainerItem* parent, QarvoSizer* sizer);

    // ---- virtual operations, in this order (after the base object's two) ----
    ~DisplayItem() override;
    virtual bool contains(QarvoPoint point);
    virtual bool intersects(const QarvoRect& rect);
    virtual bool acceptsMouse(QarvoPoint point);
    virtual bool needsPaint(const QarvoRect& rect);
    virtual int onButtonUp(QarvoEvent& event);
    virtual int onButtonDown(QarvoEvent& event);
    virtual int onMouseMove(QarvoEvent& event);
    virtual int onChar(QarvoEvent& event);
    virtual void applyDrawingHooks();
    // Null: the whole item.
    virtual void draw(const QarvoRect* rect);
    virtual void layout();
    virtual void setVisible(int flag);
    // ---- end ----

    QarvoSizer* sizer() const { return sizer_; }
    void setSizer(QarvoSizer* sizer) { sizer_ = sizer; }
    ContainerItem* parent() const { return parent_; }
    void setParent(ContainerItem* parent) { parent_ = parent; }
    int isVisible() const { return visible_; }
    int flags() const { return flags_; }
    bool isActive() const { return (flags_ & itemActiveBit) != 0; }

    // Left, top, right = left + width, bottom = top + height.
    QarvoRect rect() const;
    QarvoWindow* window() const;
    QarvoDisplay* display() const;

    void setActive(int bits);
    bool clearActive(int bits);
    void addDrawingHook(QarvoObject* hook);
    void replaceDrawingHook(QarvoObject* hook);
    void captureMouse();
    void releaseMouse();

protected:
    std::vector<QarvoObject*>* hooks_ = nullptr;
    // The owning window of a container (copied from its parent, or given to a root).
    QarvoWindow* window_ = nullptr;

private:
    QarvoSizer* sizer_;
    ContainerItem* parent_;
    int visible_ = 1;
    int flags_ = 0;
};

// A drawing hook: its first operation is given the window's display.
class DrawingHook : public QarvoObject {
public:
    virtual void apply(QarvoDisplay* display) = 0;
};

class ContainerItem : public DisplayItem {
public:
    ContainerItem(ContainerItem* parent, QarvoSizer* sizer);
    ~ContainerItem() override;

    bool contains(QarvoPoint point) override;
    bool intersects(const QarvoRect& rect) override;
    int onButtonUp(QarvoEvent& event) override;
    int onButtonDown(QarvoEvent& event) override;
    int onMouseMove(QarvoEvent& event) override;
    int onChar(QarvoEvent& event) override;
    void draw(const QarvoRect* rect) override;
    void layout() override;
    void setVisible(int flag) override;

    void addChild(DisplayItem* item);
    void removeChild(DisplayItem* item);
    DisplayItem* lastChild() const;
    const std::vector<DisplayItem*>& children() const { return children_; }
    DisplayItem* capture() const { return capture_; }
    void setCapture(DisplayItem* item) { capture_ = item; }
    int activeCount() const { return static_cast<int>(active_.size()); }

    QarvoWindow* ownerWindow() const { return window_; }

protected:
    friend class DisplayItem;
    std::vector<DisplayItem*> children_;
    std::vector<DisplayItem*> active_;
    DisplayItem* capture_ = nullptr;
};

// The root of a window's tree: no parent; its sizer is the window's own (the window detaches it
// before deleting the root); its display is the window's display.
class RootItem : public ContainerItem {
public:
    explicit RootItem(QarvoWindow* window);
};

// A container of two parts, a body item and a caption item, both also ordinary children (body
// first, so the caption paints over it).
class BodyTextItem : public ContainerItem {
public:
    BodyTextItem(ContainerItem* parent, QarvoSizer* sizer);
    ~BodyTextItem() override;
    virtual DisplayItem* textItem();

    void setBody(DisplayItem* item) { body_ = item; }
    void setText(DisplayItem* item) { text_ = item; }
    DisplayItem* bodyItem() const { return body_; }

private:
    DisplayItem* body_ = nullptr;
    DisplayItem* text_ = nullptr;
};
