// The layout of a tool bar's children: the RowArranger puts them one after another in a row (or a
// column) in the order of their placement codes, a missing code standing for a gap; children with
// a fixed rectangle (placement kind 6) stay where they say. A child asks for its place with a
// ChildSizer (code and size) or a PlacedChildSizer (code, size and position).
#pragma once

#include "qarvo/layout/qarvo_sizer.h"

class Arranger : public QarvoArranger {
public:
    void arrange(QarvoRect& rect, QarvoSizer* const* children, int count) override = 0;
    void measure(QarvoPlacementRecord& record, QarvoSizer* const* children) override = 0;

protected:
    ~Arranger() = default;
};

// Requested sizes with a meaning: 0 up to the far end of the free area, -1 the gap.
constexpr int arrangeToEnd = 0;
constexpr int arrangeGap = -1;
// A fixed child's width or height that runs to the far end of the free area.
constexpr int arrangeFullExtent = static_cast<int>(0x80000000u);

class RowArranger : public Arranger {
public:
    RowArranger() = default;
    ~RowArranger() = default;
    void arrange(QarvoRect& rect, QarvoSizer* const* children, int count) override;
    void measure(QarvoPlacementRecord& record, QarvoSizer* const* children) override;

    int horizontal() const { return horizontal_; }
    void setHorizontal(int flag) { horizontal_ = flag; }
    QarvoSize margin() const { return margin_; }
    void setMargin(QarvoSize margin) { margin_ = margin; }
    QarvoSize gap() const { return gap_; }
    void setGap(QarvoSize gap) { gap_ = gap; }

private:
    int horizontal_ = 1;
    QarvoSize margin_;
    QarvoSize gap_;
};

class ChildSizer : public QarvoSizer {
public:
    ChildSizer(int code, QarvoSize size, QarvoSizer* parent);
    ChildSizer(int code, QarvoSizer* parent);
    void fillRecord(QarvoPlacementRecord& record) override;

    QarvoSize requestedSize() const { return requested_; }
    void setRequestedSize(int cx, int cy) { requested_ = QarvoSize(cx, cy); }
    int code() const { return code_; }
    void setCode(int code) { code_ = code; }

protected:
    int code_;
    QarvoSize requested_;
};

class PlacedChildSizer : public ChildSizer {
public:
    PlacedChildSizer(int code, int x, int y, int width, int height, QarvoSizer* parent);
    void fillRecord(QarvoPlacementRecord& record) override;
    QarvoPoint placedPosition() const { return placed_; }

private:
    QarvoPoint placed_;
};
