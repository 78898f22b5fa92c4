// Cell stores: a table's cells by position, its size, its attributes, its cell maker and the
// observers it tells which cells changed. Changes collect per observer until a notify call;
// only resize notifies by itself. Portable: no Windows header.
#pragma once

#include <cstdint>

#include "controlpack/table/cell_position.h"
#include "qarvo/core/qarvo_object.h"

class CellAttribute;
class CellMaker;
class QarvoDList;
class TableCell;

// An observer's member function: (store, changed range, or null for everything). Its answer
// is not used.
using StoreObserverFunction = int (QarvoObject::*)(class CellStore* store, const CellRange* range);

struct StoreObserver {
    CellRange range;           // changes not yet reported
    std::int32_t whole = 0;    // everything changed
    std::int32_t pending = 0;  // something to report
    QarvoObject* object = nullptr;
    StoreObserverFunction function = nullptr;
};

class CellStore : public QarvoObject {
public:
    CellStore(std::uint32_t columns, std::uint32_t rows);
    CellStore(const CellStore&) = delete;
    CellStore& operator=(const CellStore&) = delete;
    ~CellStore() override;

    // Puts the cell at the position (null clears it); a different cell there before is
    // detached and deleted. Positions with a 0 coordinate or beyond the size are refused.
    virtual void setCell(const CellPosition& position, TableCell* cell) = 0;
    virtual TableCell* cellAt(const CellPosition& position) = 0;
    // Sets the size and tells every observer that everything changed. Cells outside the new
    // size stay and come back when the store grows again.
    virtual void resize(std::uint32_t columns, std::uint32_t rows);
    virtual void fullRange(CellRange& result);

    std::uint32_t columnCount() const { return columns_; }
    std::uint32_t rowCount() const { return rows_; }
    // Inside the size, with no 0 coordinate.
    bool holds(const CellPosition& position) const {
        return position.isCell() && position.column <= columns_ && position.row <= rows_;
    }

    CellMaker* maker() const { return maker_; }
    // Answers the previous maker, which the caller then owns.
    CellMaker* setMaker(CellMaker* maker);

    // The store owns the attribute from then on; answers it.
    CellAttribute* addAttribute(CellAttribute* attribute);
    // Hands the attribute back to the caller; null when the list does not hold it.
    CellAttribute* removeAttribute(CellAttribute* attribute);
    const QarvoDList* attributeList() const { return attributes_; }

    // Enters a typed text at the position. A replaceable cell (or none) gives way to a new cell
    // that the maker makes; the old one comes back detached for the caller to delete. Other
    // cells take the text themselves, and the answer is null.
    TableCell* setCellText(const CellPosition& position, const char* text);

    template <class T>
    void addObserver(T* object, int (T::*function)(CellStore*, const CellRange*)) {
        addObserverEntry(object, static_cast<StoreObserverFunction>(function));
    }
    template <class T>
    void removeObserver(T* object, int (T::*function)(CellStore*, const CellRange*)) {
        removeObserverEntry(object, static_cast<StoreObserverFunction>(function));
    }
    void addObserverEntry(QarvoObject* object, StoreObserverFunction function);
    void removeObserverEntry(QarvoObject* object, StoreObserverFunction function);

    void cellChanged(const CellPosition& position);
    // Null: everything changed.
    void rangeChanged(const CellRange* range);
    void notifyObservers();
    // Registrations of that object are not called, but their changes are dropped as well.
    void notifyObserversExcept(const QarvoObject* object);
    // 1 with the range copied out when the object's first registration has something pending.
    int pendingRange(const QarvoObject* object, CellRange& result) const;

protected:
    // Stores the cell in its entry; a different cell there before is detached and deleted.
    static void replaceEntry(void*& entry, TableCell* cell);
    // Detaches and deletes the cell the entry holds, if any.
    static void deleteEntry(void* entry);

private:
    void notify(const QarvoObject* except);

    std::uint32_t columns_;
    std::uint32_t rows_;
    QarvoDList* attributes_ = nullptr;
    QarvoDList* observers_ = nullptr;
    CellMaker* maker_ = nullptr;
};
