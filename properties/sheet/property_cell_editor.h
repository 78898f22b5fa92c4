// The Object Manager's editor of a row: the in-place control, picture and "..." button by the
// property's kind, and the "..." action through the host's launcher for the kind.
#pragma once

#include "properties/sheet/sheet_editor.h"

class PropertyEditHost;
class PropertyValueAccessor;

class PropertyCellEditor : public SheetEditor {
public:
    explicit PropertyCellEditor(PropertyEditHost& host) : host_(host) {}

    void begin(PropertySheet& sheet, SheetValue& row) override;
    void onEllipsis() override;

    PropertyEditHost& host() const { return host_; }
    // The row as the Object Manager's row value (null before begin or for another row kind).
    PropertyValueAccessor* accessor() const;

private:
    PropertyEditHost& host_;
};
