/*
 * Cached lines sit in a circular list ordered by use, from the least recent at the front to the
 * most recent at the end. Reading a missing line calls loadLine and then searches again, so the
 * application is expected to store the line's cells through setCell meanwhile. Storing into a new
 * line goes through takeRecord, which reuses an old record once the limit is reached.
 */
#include "controlpack/table/cache_cell_store.h"

#include <algorithm>
#include <new>

#include "controlpack/table/grow_array.h"
#include "controlpack/table/table_cell.h"
#include "qarvo/core/qarvo_lists.h"

namespace {

constexpr std::uint32_t defaultLimit = 100;

CacheLine* lineIn(const QarvoDLink* link) {
    return static_cast<CacheLine*>(link->item);
}

void unlink(QarvoDLink* link) {
    link->prev->next = link->next;
    link->next->prev = link->prev;
}

// The list object itself closes the circle, so its prev is the last link and no end needs a
// special case.
void linkAtEnd(QarvoDList& list, QarvoDLink* link) {
    link->prev = list.prev;
    link->next = &list;
    list.prev->next = link;
    list.prev = link;
}

}  // namespace

LineCacheStore::LineCacheStore(std::uint32_t columns, std::uint32_t rows, bool byRows)
    : CellStore(columns, rows),
      lines_(new (std::nothrow) QarvoDList),
      limit_(std::min(byRows ? rows : columns, defaultLimit)),
      byRows_(byRows) {}

LineCacheStore::~LineCacheStore() {
    if (!lines_)
        return;
    for (QarvoDLink* link = lines_->next; link != lines_; link = link->next) {
        // The record goes but the link stays alive, so the loop can still step to the next one.
        deleteCells(*lineIn(link));
        delete lineIn(link);
    }
    delete lines_;
}

void LineCacheStore::deleteCells(CacheLine& line) {
    if (!line.cells)
        return;
    for (std::uint32_t i = 0; i < line.cells->count(); ++i)
        deleteEntry(line.cells->at(i));
    delete line.cells;
    line.cells = nullptr;
}

QarvoDLink* LineCacheStore::find(std::uint32_t line) const {
    if (!lines_)
        return nullptr;
    for (QarvoDLink* link = lines_->prev; link != lines_; link = link->prev)
        if (lineIn(link)->line == line)
            return link;
    return nullptr;
}

void LineCacheStore::touch(QarvoDLink* link) {
    unlink(link);
    linkAtEnd(*lines_, link);
}

TableCell* LineCacheStore::cellAt(const CellPosition& position) {
    if (!holds(position))
        return nullptr;
    QarvoDLink* link = find(lineOf(position));
    if (!link) {
        if (!loadLine(lineOf(position)))
            return nullptr;
        // A load that reports success without storing a cell leaves no line to find, and the
        // answer is null.
        link = find(lineOf(position));
        if (!link)
            return nullptr;
    }
    CacheLine* line = lineIn(link);
    if (!line->cells)
        return nullptr;
    // While releaseLine runs, the application may read cells here. Moving a link then would
    // disturb the walk in takeRecord, which could reach the end early.
    if (!releasing_)
        touch(link);
    return line->cells->itemAt<TableCell>(indexOf(position));
}

void LineCacheStore::setCell(const CellPosition& position, TableCell* cell) {
    if (!holds(position) || !lines_)
        return;
    CacheLine* line = nullptr;
    if (QarvoDLink* link = find(lineOf(position))) {
        touch(link);
        line = lineIn(link);
    } else {
        line = takeRecord();
        if (!line)
            return;
        line->line = lineOf(position);
    }
    if (!line->cells)
        line->cells = new (std::nothrow) GrowArray(16, nullptr);
    if (line->cells)
        replaceEntry(line->cells->at(indexOf(position)), cell);
}

CacheLine* LineCacheStore::takeRecord() {
    if (count_ >= limit_) {
        for (QarvoDLink* link = lines_->next; link != lines_; link = link->next) {
            CacheLine* line = lineIn(link);
            releasing_ = 1;
            const int released = releaseLine(line->line);
            releasing_ = 0;
            if (!released)
                continue;
            deleteCells(*line);
            line->line = 0;
            unlink(link);
            linkAtEnd(*lines_, link);
            return line;
        }
    }
    auto* line = new (std::nothrow) CacheLine;
    if (!line)
        return nullptr;
    lines_->append(line);
    ++count_;
    return line;
}

// The limit only shrinks here: 100 becomes 40 when the store goes to 40 lines, and stays 40 if it
// grows again, until setLimit raises it.
void LineCacheStore::resize(std::uint32_t columns, std::uint32_t rows) {
    limit_ = std::min(limit_, byRows_ ? rows : columns);
    CellStore::resize(columns, rows);
}

void LineCacheStore::setLimit(std::uint32_t n) {
    if (n > 0)
        limit_ = std::min(lineTotal(), n);
}

void LineCacheStore::dropLine(std::uint32_t line) {
    QarvoDLink* link = find(line);
    if (!link)
        return;
    CacheLine* held = lineIn(link);
    deleteCells(*held);
    unlink(link);
    delete link;
    // The link was taken out by hand, so the list's own count has to be corrected as well.
    lines_->setCount(lines_->count() - 1);
    delete held;
    --count_;
}

RowCacheStore::RowCacheStore(std::uint32_t columns, std::uint32_t rows)
    : LineCacheStore(columns, rows, true) {}
RowCacheStore::~RowCacheStore() = default;

ColumnCacheStore::ColumnCacheStore(std::uint32_t columns, std::uint32_t rows)
    : LineCacheStore(columns, rows, false) {}
ColumnCacheStore::~ColumnCacheStore() = default;
