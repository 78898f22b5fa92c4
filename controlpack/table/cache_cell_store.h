// Stores that keep only a bounded number of lines (rows or columns) in memory: a missing line
// is loaded through the application's loadLine, and when the limit is reached the least recently
// used line that the application's releaseLine lets go makes room. Portable: no Windows header.
#pragma once

#include "controlpack/table/cell_store.h"

class GrowArray;
class QarvoDList;
struct QarvoDLink;

struct CacheLine {
    GrowArray* cells = nullptr;  // by the other coordinate
    std::uint32_t line = 0;
};

class LineCacheStore : public CellStore {
public:
    ~LineCacheStore() override;

    // Both refuse a 0 coordinate or one beyond the size.
    void setCell(const CellPosition& position, TableCell* cell) override;
    TableCell* cellAt(const CellPosition& position) override;
    void resize(std::uint32_t columns, std::uint32_t rows) override;

    // The application's: non-zero lets the line go; non-zero says the line was loaded.
    virtual int releaseLine(std::uint32_t line) = 0;
    virtual int loadLine(std::uint32_t line) = 0;

    // n > 0: at most n lines (and never more than the store has); excess lines go only as new
    // ones are needed.
    void setLimit(std::uint32_t n);
    // Deletes the line's cells and record; nothing when the line is not held.
    void dropLine(std::uint32_t line);

    std::uint32_t limit() const { return limit_; }
    std::uint32_t lineCount() const { return count_; }

protected:
    // byRows: a line is a row (the index is the column); otherwise a column.
    LineCacheStore(std::uint32_t columns, std::uint32_t rows, bool byRows);

private:
    std::uint32_t lineOf(const CellPosition& p) const { return byRows_ ? p.row : p.column; }
    std::uint32_t indexOf(const CellPosition& p) const { return byRows_ ? p.column : p.row; }
    std::uint32_t lineTotal() const { return byRows_ ? rowCount() : columnCount(); }
    // The line's link, looked for from the most recently used end.
    QarvoDLink* find(std::uint32_t line) const;
    void touch(QarvoDLink* link);
    CacheLine* takeRecord();
    static void deleteCells(CacheLine& line);

    QarvoDList* lines_;  // least recently used first
    std::uint32_t limit_;
    std::uint32_t count_ = 0;
    std::int32_t releasing_ = 0;
    bool byRows_;
};

class RowCacheStore : public LineCacheStore {
public:
    RowCacheStore(std::uint32_t columns, std::uint32_t rows);
    ~RowCacheStore() override;
};

class ColumnCacheStore : public LineCacheStore {
public:
    ColumnCacheStore(std::uint32_t columns, std::uint32_t rows);
    ~ColumnCacheStore() override;
};
