// Sizers: the placement of a window (or of a display item) inside its parent, and the layout of
// the children placed relative to it.
//
// A sizer without a parent is either the default placement (the system chooses) or a fixed
// rectangle. A child sizer is made on a parent sizer and kept in the parent's child list in
// layout order. Children lay out inside the parent's area: the client rectangle (0, 0, w, h)
// of the parent's window when the parent places a window, otherwise the parent's own rectangle.
//
// Layout rule: with an arranger installed, the arranger places the children. Otherwise the
// children are taken in layout order; each edge child (left, right, top, bottom, or
// proportional) takes its band from what remains; fill children share what is left after all
// edge children; other children keep the rectangle they have.
//
// A sizer bound to a window moves that window when it is given a new rectangle; the window's
// WM_SIZE then lays out the window's children (update()). The arithmetic here includes no
// Windows header; the window side is in qarvo_sizer_window.cpp.
#pragma once

#include <vector>

#include "qarvo/core/qarvo_api.h"
#include "qarvo/core/qarvo_geometry.h"
#include "qarvo/layout/qarvo_bands.h"

class QarvoWindow;
class QarvoSizer;

// What a child sizer tells an arranger: a position, three sizes (minimum, requested, maximum),
// a placement code and the sizer's kind (0..5 relative, 6 absolute).
struct QARVO_API QarvoPlacementRecord {
    QarvoPoint position;
    QarvoSize size[3];
    int code = 0;
    int kind = 0;

    void setSizes(QarvoSize s) { size[0] = size[1] = size[2] = s; }
    QarvoSize& requested() { return size[1]; }
    QarvoSize& maximum() { return size[2]; }
};

// Lays out the children of a sizer it is installed on. arrange writes the extent it used back
// into the rectangle (its bottom-right corner); the sizer then hands each child its rectangle
// through setRect(rect, 0), which the arranger does itself. The list is null-terminated.
// The owner deletes an arranger as the concrete object.
class QARVO_API QarvoArranger {
public:
    virtual void arrange(QarvoRect& rect, QarvoSizer* const* children, int count) = 0;
    virtual void measure(QarvoPlacementRecord& record, QarvoSizer* const* children) = 0;

protected:
    ~QarvoArranger() = default;
};

class QARVO_API QarvoSizer {
public:
    // Default placement without a parent; with a parent, a child sizer that keeps its rectangle
    // until its parent's rule (or a subclass) places it.
    explicit QarvoSizer(QarvoSizer* parent = nullptr);
    QarvoSizer(QarvoPoint position, QarvoSize size);
    explicit QarvoSizer(const QarvoRect& rect);
    QarvoSizer(int x, int y, int width, int height);
    QarvoSizer(const QarvoSizer&) = delete;
    QarvoSizer& operator=(const QarvoSizer&) = delete;
    virtual ~QarvoSizer();

    // Takes a new rectangle (in the parent's area); moves the bound window, or lays out the
    // children directly when no window is bound. flags is reserved (callers pass 0).
    virtual void setRect(const QarvoRect& rect, int flags);
    // Reads the rectangle again: from the bound window, otherwise from the parent's layout.
    virtual void recompute();
    // Fills a placement record for an arranger.
    virtual void fillRecord(QarvoPlacementRecord& record);
    // Places this sizer in its parent's layout: answers true and sets `placed` when this kind of
    // sizer takes part in the given pass (edge pass or fill pass).
    virtual bool place(QarvoRect& remaining, const QarvoRect& area, bool fillPass,
                       QarvoRect& placed);

    QarvoPoint position() const { return position_; }
    QarvoSize size() const { return size_; }
    QarvoRect rect() const { return QarvoRect(position_, size_); }
    bool isDefault() const { return default_; }
    int kind() const { return kind_; }

    // A component of 0 or less keeps its current value (the parent's rule sets it).
    void setSize(int cx, int cy);
    // The window was moved (WM_MOVE).
    void moveTo(QarvoPoint position);
    // The bound window changed size (WM_SIZE): read it again and lay out the children.
    void update();
    // Lays the children out again in layout order.
    void rearrange();
    // The area children are laid out in.
    QarvoRect childArea() const;
    // What the edge children (bars along the sides) leave of the child area: where fill children
    // go, and where children with rectangles of their own count from beside the bars. Without
    // an arranger only; with one, the whole child area.
    QarvoRect areaBesideEdges() const;

    QarvoSizer* parent() const { return parent_; }
    const std::vector<QarvoSizer*>& children() const { return children_; }
    void appendChild(QarvoSizer* child);
    void removeChild(QarvoSizer* child);
    void moveToEnd(QarvoSizer* child);

    // Not owned.
    void setArranger(QarvoArranger* arranger) { arranger_ = arranger; }
    QarvoArranger* arranger() const { return arranger_; }
    // Asks the arranger for the size the children need; no arranger leaves the record alone.
    void measure(QarvoPlacementRecord& record);

    // The window this sizer places (set by the window that takes the sizer).
    void bindWindow(QarvoWindow* window) { window_ = window; }
    QarvoWindow* window() const { return window_; }

protected:
    void setKind(int kind) { kind_ = kind; }
    // Stores the rectangle without moving anything.
    void storeRect(const QarvoRect& rect);

private:
    // Window side (qarvo_sizer_window.cpp).
    bool readWindowRect(QarvoRect& rect) const;
    bool readClientSize(QarvoSize& size) const;
    void moveWindow(const QarvoRect& rect) const;

    QarvoSizer* parent_ = nullptr;
    std::vector<QarvoSizer*> children_;
    QarvoArranger* arranger_ = nullptr;
    QarvoWindow* window_ = nullptr;
    QarvoPoint position_;
    QarvoSize size_;
    bool default_ = false;
    int kind_ = qarvoPlaceAbsolute;
    int arranging_ = 0;  // guards against a layout that re-enters itself
};

// An edge band of a given thickness (kinds 0..3), or the space left over (kind 5). The value is
// a size: (0, d) for top and bottom, (d, 0) for the sides; a plain int is the thickness.
class QARVO_API QarvoRelativeSizer : public QarvoSizer {
public:
    QarvoRelativeSizer(int kind, int value, QarvoSizer* reference);
    QarvoRelativeSizer(int kind, QarvoSize value, QarvoSizer* reference);

    int value() const { return value_; }
    void setValue(int value) { value_ = value; }
    void setValue(QarvoSize value);

    bool place(QarvoRect& remaining, const QarvoRect& area, bool fillPass,
               QarvoRect& placed) override;

private:
    int value_;
};

// An edge band whose thickness and length are percentages of the reference's area: `side` is
// the edge (0 left, 1 right, 2 top, 3 bottom); `along` is the band's length along that edge,
// centred; `thickness` is its depth away from the edge. Bands of one side stack like edges.
class QARVO_API QarvoProportionalSizer : public QarvoSizer {
public:
    QarvoProportionalSizer(int side, double along, double thickness, QarvoSizer* reference);

    bool place(QarvoRect& remaining, const QarvoRect& area, bool fillPass,
               QarvoRect& placed) override;

private:
    int side_;
    double along_;
    double thickness_;
};
