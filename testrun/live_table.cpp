/*
 * Sets up a live table from the properties of its object. The store starts at the default size, is
 * handed to the Table base and is then resized to the clamped row and column counts, after which
 * labels, move direction and switches are applied. Commands that arrive later are passed on to the
 * TestWindow.
 */
#include "testrun/live_table.h"

#include "controlpack/table/cell_editors.h"
#include "foundation/yxconvert.h"
#include "objects/object_instance.h"
#include "objects/property_value.h"
#include "testrun/object_text.h"
#include "testrun/table_size.h"
#include "testrun/test_window.h"

namespace {

constexpr int kRowAxis = 0;
constexpr int kColumnAxis = 1;
constexpr int kTextLabels = 2;

// Value n of the labels property names label n + 1 of the axis; an empty first value keeps the
// numbered labels.
void applyLabels(Table* table, ObjectInstance* object, const char* name, int axis) {
    PropertyValue* labels = object->findProperty(name);
    if (!labels || labels->valueCount() == 0 || labels->values()[0].isEmpty()) {
        return;
    }
    table->setLabelStyle(axis, kTextLabels);
    // Values "A" and "B" become the texts of labels 1 and 2. Only the first value is tested for
    // being empty; a later empty one is still written as its label's text.
    for (unsigned n = 0; n < labels->valueCount(); ++n) {
        table->setLabelText(axis, n + 1, toStdString(labels->values()[n]).c_str());
    }
}

}  // namespace

LiveTableStore::LiveTableStore()
    : cells(new PagedCellStore(kDefaultTableDimension, kDefaultTableDimension)) {}

LiveTable::LiveTable(QarvoWindow* parent, QarvoSizer* sizer, DWORD style, ObjectInstance* object,
                     TestWindow* test)
    : Table(parent, sizer, style, cells.get()), test_(test) {
    setAutoDelete(true);
    editor_ = new FloatingCellEditor(this, 0, nullptr);
    // Hostile sizes are clamped, so that no store is asked for a negative or vast size.
    const TableSize size =
        tableSizeOf(textOf(object, "Rows").c_str(), textOf(object, "Cols").c_str());
    // Columns go first: Rows "5" and Cols "3" give resize(3, 5). The casts lose nothing, because
    // tableSizeOf returns 0 to 1999999.
    store()->resize(std::uint32_t(size.cols), std::uint32_t(size.rows));
    applyLabels(this, object, "ColLabels", kColumnAxis);
    applyLabels(this, object, "RowLabels", kRowAxis);
    const int direction = tableMoveDirectionOf(textOf(object, "ActiveMoveDirection"));
    if (direction != kKeepMoveDirection) {
        setActiveMoveDirection(direction);
    }
    // Only the value N leads to a setter call, so a missing or different value leaves the table's
    // own setting in place.
    auto switchedOff = [&](const char* name) { return object->getProperty(name) == "N"; };
    if (switchedOff("EnableColSizing"))
        setColSizing(0);
    if (switchedOff("EnableRowSizing"))
        setRowSizing(0);
    if (switchedOff("EnableLabelSelect"))
        setLabelSelect(0);
    if (switchedOff("EnableMultiLabelSelect"))
        setMultiLabelSelect(0);
    if (switchedOff("EnableMultiSelect"))
        setMultiSelect(0);
    show(SW_SHOWNORMAL);
}

LiveTable::~LiveTable() {
    // Deleted in the body, while the table part that the editor was built on still exists.
    delete editor_;
}

int LiveTable::onCommand(QarvoEvent& event) {
    return test_ ? test_->onCommand(event) : 0;
}
