// The property sheet's own controls: the in-place edit line, the "..." button, the two-page tab
// strip and the window procedure of the in-place combo's edit field.
#pragma once

#include "properties/manager/system_headers.h"

#include "qarvo/controls/qarvo_buttons.h"
#include "qarvo/controls/qarvo_edits.h"
#include "ui/widgets/tab_strip.h"

class PropertySheetView;
class QarvoComboBox;

// The edit line over the value cell. It wants every key; Enter stores its text, Escape puts the
// stored value back, and an Alt chord goes to the window's default handling.
class PropertyEditLine : public QarvoFieldEdit {
public:
    PropertyEditLine(PropertySheetView& sheet, QarvoWindow* grid);
    LRESULT handleMessage(QarvoEvent& event) override;
    int onChar(QarvoEvent& event) override;

private:
    PropertySheetView& sheet_;
};

// The "..." button: wants the arrow keys, so Up and Down still move between rows.
class EllipsisButton : public QarvoButton {
public:
    EllipsisButton(QarvoWindow* grid, QarvoSizer* sizer);
    LRESULT handleMessage(QarvoEvent& event) override;
};

// The "Properties" (id 0) and "Events" (id 1) pages; a page change shows that page's rows, and
// every size change puts the grid over the page area again.
class PropertySheetTabs : public TabStrip {
public:
    PropertySheetTabs(PropertySheetView& sheet, QarvoWindow* owner, QarvoSizer* sizer);
    void pageChanged(short newId, short oldId) override;
    int onSize(QarvoEvent& event) override;

private:
    PropertySheetView& sheet_;
};

// Gives the combo's edit field the sheet's key handling: the arrow keys first, then Enter (store
// the combo's text) and Escape (put the stored value back); every other message goes to the
// procedure it had.
void hookComboEditKeys(QarvoComboBox& combo);
