/*
 * Keeps the parts of a cell store that do not depend on how cells are laid out: size, attributes,
 * maker and observers. A change is first recorded with each observer by cellChanged or
 * rangeChanged, and a later notify call reports the collected range and clears it. Where cells lie
 * is left to derived stores through setCell and cellAt, which build on replaceEntry and
 * deleteEntry. Both lists are rings whose head is the list object itself, so a walk ends when it
 * comes back to the list.
 */
#include "controlpack/table/cell_store.h"

#include <new>

#include "controlpack/table/cell_attributes.h"
#include "controlpack/table/table_cell.h"
#include "qarvo/core/qarvo_lists.h"

namespace {

// Makes the list on first use; null when memory runs out.
QarvoDList* ensureList(QarvoDList*& list) {
    if (!list)
        list = new (std::nothrow) QarvoDList;
    return list;
}

template <class T>
T* itemOf(const QarvoDLink* link) {
    return static_cast<T*>(link->item);
}

}  // namespace

CellStore::CellStore(std::uint32_t columns, std::uint32_t rows) : columns_(columns), rows_(rows) {
    maker_ = new (std::nothrow) CellMaker(this);
}

// A derived store's destructor runs before this one and has to delete the cells, since only it
// knows where they lie.
CellStore::~CellStore() {
    if (attributes_) {
        for (QarvoDLink* link = attributes_->next; link != attributes_; link = link->next)
            delete itemOf<CellAttribute>(link);
        delete attributes_;
    }
    if (observers_) {
        for (QarvoDLink* link = observers_->next; link != observers_; link = link->next)
            delete itemOf<StoreObserver>(link);
        delete observers_;
    }
    delete maker_;
}

void CellStore::resize(std::uint32_t columns, std::uint32_t rows) {
    columns_ = columns;
    rows_ = rows;
    // The new size is already set here, so observers that ask for it while being notified get the
    // new values.
    rangeChanged(nullptr);
    notifyObservers();
}

void CellStore::fullRange(CellRange& result) {
    result.set(1, 1, columns_, rows_);
}

// Null is accepted, and setCellText then refuses every text. The maker set last is deleted with
// the store.
CellMaker* CellStore::setMaker(CellMaker* maker) {
    CellMaker* previous = maker_;
    maker_ = maker;
    return previous;
}

CellAttribute* CellStore::addAttribute(CellAttribute* attribute) {
    if (!attribute)
        return nullptr;
    if (!ensureList(attributes_)) {
        delete attribute;  // the store owns it from the call on, and cannot keep it
        return nullptr;
    }
    attributes_->append(attribute);
    // This only records the range; observers hear of it at the next notify call.
    rangeChanged(&attribute->range());
    return attribute;
}

CellAttribute* CellStore::removeAttribute(CellAttribute* attribute) {
    if (!attributes_)
        return attribute;
    QarvoDListIter it(*attributes_);
    while (void* item = it.next()) {
        if (item == attribute) {
            it.removeCurrent();
            attributes_->setCount(attributes_->count() - 1);
            rangeChanged(&attribute->range());
            return attribute;
        }
    }
    return nullptr;
}

// Null is the answer for a refused position, a text taken by the existing cell, a failed creation
// and a formerly empty position alike, so it does not tell success from failure. Only a non-null
// answer leaves the caller something to delete.
TableCell* CellStore::setCellText(const CellPosition& position, const char* text) {
    if (!maker_ || !holds(position))
        return nullptr;
    TableCell* old = cellAt(position);
    if (old && !(old->flags() & cellReplaceable)) {
        old->setText(text);
        return nullptr;
    }
    // The old cell leaves the store only once its successor exists, so that a failed creation
    // leaves the store as it was.
    if (old)
        setCell(position, nullptr);
    // The old cell is out of its entry by now but still alive, because replaceEntry does not
    // delete when null is stored. create has to put the new cell into the store itself, which the
    // cellAt test below confirms.
    TableCell* made = maker_->create(maker_->classify(position, text), text, position);
    if (made && cellAt(position) != made) {
        // Made, but it could not enter the store (out of memory on the way): nobody would own it.
        made->addFlags(cellDetached);
        delete made;
        made = nullptr;
    }
    if (!made) {
        if (old)
            setCell(position, old);
        return nullptr;
    }
    if (old)
        old->addFlags(cellDetached);
    return old;
}

// When memory runs out the registration is silently left out. Registering the same pair twice
// makes two entries, and both are called.
void CellStore::addObserverEntry(QarvoObject* object, StoreObserverFunction function) {
    if (!ensureList(observers_))
        return;
    auto* observer = new (std::nothrow) StoreObserver;
    if (!observer)
        return;
    observer->object = object;
    observer->function = function;
    observers_->append(observer);
}

void CellStore::removeObserverEntry(QarvoObject* object, StoreObserverFunction function) {
    if (!observers_)
        return;
    QarvoDListIter it(*observers_);
    while (auto* observer = static_cast<StoreObserver*>(it.next())) {
        // Object and function must both match, and one call takes out one entry, so a pair added
        // twice needs two removals.
        if (observer->object == object && observer->function == function) {
            it.removeCurrent();
            observers_->setCount(observers_->count() - 1);
            delete observer;
            return;
        }
    }
}

void CellStore::cellChanged(const CellPosition& position) {
    if (!observers_)
        return;
    for (QarvoDLink* link = observers_->next; link != observers_; link = link->next) {
        StoreObserver& o = *itemOf<StoreObserver>(link);
        // An unreported range grows, while one already reported is stale and gets replaced. With
        // (2,2) pending, a change at (4,3) gives (2,2)-(4,3), which also covers cells that did not
        // change.
        if (o.pending && o.range.isValid())
            o.range.include(position);
        else
            o.range = CellRange(position, position);
        o.pending = 1;
    }
}

void CellStore::rangeChanged(const CellRange* range) {
    if (!observers_)
        return;
    for (QarvoDLink* link = observers_->next; link != observers_; link = link->next) {
        StoreObserver& o = *itemOf<StoreObserver>(link);
        if (!range) {
            // whole outranks the range: until the next notify clears it, later ranges are skipped
            // and the observer is told null.
            o.whole = 1;
            o.pending = 1;
        } else if (o.whole) {
            continue;
        } else if (o.pending) {
            o.range.include(*range);
        } else {
            o.range = *range;
            o.pending = 1;
        }
    }
}

void CellStore::notifyObservers() {
    notify(nullptr);
}

void CellStore::notifyObserversExcept(const QarvoObject* object) {
    notify(object);
}

void CellStore::notify(const QarvoObject* except) {
    if (!observers_)
        return;
    // A callback must not remove its own registration, because the walk continues from that link
    // after the call.
    for (QarvoDLink* link = observers_->next; link != observers_; link = link->next) {
        StoreObserver& o = *itemOf<StoreObserver>(link);
        if (!o.pending || !o.object || o.object == except || !o.function)
            continue;
        (o.object->*o.function)(this, o.whole ? nullptr : &o.range);
    }
    // Cleared in a second pass, so that pendingRange still answers for an observer while the
    // callbacks run.
    for (QarvoDLink* link = observers_->next; link != observers_; link = link->next) {
        StoreObserver& o = *itemOf<StoreObserver>(link);
        o.whole = 0;
        o.pending = 0;
    }
}

int CellStore::pendingRange(const QarvoObject* object, CellRange& result) const {
    if (!observers_)
        return 0;
    for (const QarvoDLink* link = observers_->next; link != observers_; link = link->next) {
        const StoreObserver& o = *itemOf<StoreObserver>(link);
        if (o.object != object)
            continue;
        if (!o.pending)
            return 0;
        result = o.range;
        return 1;
    }
    return 0;
}

// Storing null empties the entry without deleting the old cell, which setCellText relies on to put
// it back after a failure. Storing the same cell again deletes nothing. The entry is overwritten
// before the delete, so the store does not point at a cell that is being destroyed.
void CellStore::replaceEntry(void*& entry, TableCell* cell) {
    auto* old = static_cast<TableCell*>(entry);
    entry = cell;
    if (old && cell && old != cell) {
        old->addFlags(cellDetached);
        delete old;
    }
}

// The entry comes by value and keeps its old pointer, so the caller must not read it again.
void CellStore::deleteEntry(void* entry) {
    if (auto* cell = static_cast<TableCell*>(entry)) {
        cell->addFlags(cellDetached);
        delete cell;
    }
}
