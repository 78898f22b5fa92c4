// A Table object of a window's panes, running live: the control pack's table over a paged cell
// store of the object's size, with a floating cell editor, the object's labels and switches.
#pragma once

#include <memory>

#include "controlpack/table/paged_cell_store.h"
#include "controlpack/table/table.h"

class CellEditor;
class ObjectInstance;
class TestWindow;

// Holds the store for the table part: a base listed before Table, so that the store outlives
// the table part, whose destructor still reaches it.
struct LiveTableStore {
    LiveTableStore();
    std::unique_ptr<PagedCellStore> cells;
};

class LiveTable : private LiveTableStore, public Table {
public:
    // Deleted with its window.
    LiveTable(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, ObjectInstance* object,
              TestWindow* test);
    ~LiveTable() override;
    // Commands that reach the table go to its live window.
    int onCommand(QarvoEvent& event) override;

private:
    CellEditor* editor_;
    TestWindow* test_;
};
