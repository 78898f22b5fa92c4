/*
 * Shows one object's properties and events in a property sheet and carries the sheet's requests
 * out to the program's host. showObject builds the row list of an object and hands it to the sheet
 * as a source; the rows and editors reach back through the PropertyEditHost methods, so a store
 * arrives in propertyChanged and an event's set-up in editEventResponse. The sheet is given a
 * plain pointer to the list, so sources are removed before rows_ is replaced or released.
 * Placement, font and column width are read from systemOptions.
 */
#include "properties/manager/object_manager_window.h"

#include <cstdio>

#include "foundation/yxconvert.h"
#include "generator/language/terms.h"
#include "generator/run/run_context.h"
#include "objects/control_kinds.h"
#include "objects/object_instance.h"
#include "properties/manager/ellipsis_launchers.h"
#include "properties/manager/event_target_choice.h"
#include "properties/manager/object_manager_entry.h"
#include "properties/manager/object_manager_ids.h"
#include "properties/manager/property_grid.h"
#include "properties/manager/property_sheet_view.h"
#include "properties/sheet/event_response_of.h"
#include "properties/sheet/object_manager_placement.h"
#include "properties/sheet/property_rows.h"
#include "properties/sheet/property_value_accessor.h"
#include "qarvo/dialogs/qarvo_common_dialog.h"
#include "qarvo/draw/qarvo_font.h"
#include "qarvo/layout/qarvo_sizer.h"
#include "shell/state/program_state.h"
#include "ui/messages/string_table.h"
#include "ui/system/window_routines.h"

namespace {

// WS_POPUP, WS_CAPTION, WS_THICKFRAME, WS_MINIMIZEBOX and WS_MAXIMIZEBOX: no system menu, so
// no close box either.
constexpr DWORD kObjectManagerStyle = 0x80C70000;
// The edit commands that reach the sheet's in-place field while the window is active.
constexpr int kEditCommands[] = {617, 596, 595, 598, 597};

// Without an option store the answer is an empty string, which std::atoi turns into 0, so numeric
// callers see it as a value that was not stored.
std::string option(const char* name, unsigned index) {
    return systemOptions != nullptr ? toStdString(systemOptions->getProperty(name, index))
                                    : std::string();
}

std::string typedCaption(ObjectInstance* object) {
    std::string pattern = stringById(strObjectManagerTypedCaption);
    const std::string type = toStdString(object->getProperty("isA"));
    // Only the first %s is replaced, and a text without one is used unchanged: "Edit %s" with the
    // type "Button" gives "Edit Button".
    const std::size_t at = pattern.find("%s");
    if (at != std::string::npos) {
        pattern.replace(at, 2, type);
    }
    return pattern;
}

}  // namespace

ObjectManagerWindow::ObjectManagerWindow(QarvoWindow* owner)
    : QarvoFormWindow(owner, new QarvoSizer(), kObjectManagerStyle,
                      stringById(strObjectManagerCaption).c_str(), 0) {
    // place needs the screen size; a width of 0 marks the metrics as not read yet.
    if (screenMetrics().screenWidth == 0) {
        cacheScreenMetrics();
    }
    // The sheet comes before applyFont, which sets the font on the sheet's grid.
    sheet_ = new PropertySheetView(this, *this);
    applyFont();
    const std::string xRes = option("XRes", 0);
    // A stored width that differs from the present one means the saved position belongs to another
    // screen size: with 1024 stored and 1280 now, "WinLayout" decides. Without a stored "XRes" the
    // saved position is tried.
    place(!xRes.empty() && std::atoi(xRes.c_str()) != screenMetrics().screenWidth);
    show(SW_SHOW);
    relayout();
    const int nameWidth = std::atoi(option("ObjMgrPos", 1).c_str());
    if (nameWidth > 0) {
        sheet_->setNameColumnWidth(nameWidth);
    }
}

ObjectManagerWindow::~ObjectManagerWindow() {
    // The sheet lets go of the rows before they are freed, and is itself deleted last because
    // removeAllSources still needs it.
    sheet_->removeAllSources();
    rows_.reset();
    delete sheet_;
    sheet_ = nullptr;
}

PropertySheet* ObjectManagerWindow::sheet() {
    return sheet_;
}

ObjectInstance* ObjectManagerWindow::projectRoot() {
    return currentProject;
}

std::string ObjectManagerWindow::sourceExtension() {
    return option("SourceExtension", 0);
}

void ObjectManagerWindow::place(bool useLayout) {
    const ScreenMetrics& metrics = screenMetrics();
    const WindowRect rect = objectManagerPlacement(option("ObjMgrPos", 0), useLayout,
                                                   std::atoi(option("WinLayout", 0).c_str()),
                                                   metrics.screenWidth, metrics.usableScreenHeight);
    MoveWindow(hwnd(), rect.x, rect.y, rect.width, rect.height, TRUE);
}

void ObjectManagerWindow::applyFont() {
    const std::string face = option("ObjMgrFont", 0);
    if (face.empty()) {
        return;
    }
    const int points = std::atoi(option("ObjMgrFont", 1).c_str());
    const int weight = std::atoi(option("ObjMgrFont", 2).c_str());
    // The grid takes over the new font and deletes the one it replaces, so nothing is released
    // here.
    sheet_->grid()->setFont(
        new QarvoFont(face.c_str(), fontHeightForPoints(points, nullptr), weight));
}

void ObjectManagerWindow::showObject(ObjectInstance* object) {
    // Null is kept out of this shortcut, so a null request runs the full clearing even when
    // nothing is shown.
    if (object == shown_ && object != nullptr) {
        sheet_->grid()->repaintAll();
        return;
    }
    if (object == nullptr) {
        sheet_->removeAllSources();
        rows_.reset();
        setText(stringById(strObjectManagerCaption).c_str());
        shown_ = nullptr;
        return;
    }
    setText(typedCaption(object).c_str());
    // Must precede the assignment below, which destroys the old list while the sheet would still
    // point to it.
    sheet_->removeAllSources();
    rows_ = std::make_unique<ObjectPropertyList>(object, *this);
    // Set before addSource, so anything that asks for shownObject while the sheet takes in the
    // rows gets the new object; during the building of the list it is still the previous one.
    shown_ = object;
    sheet_->addSource(rows_.get());
}

void ObjectManagerWindow::propertyChanged(ObjectInstance* object, int) {
    // The program's side of every store: the designer reloads what the property feeds, the
    // Project Manager relabels a renamed object, and the object is marked changed.
    SheetValue* row = sheet_->rowAt(sheet_->grid()->selectedRow());
    objectManagerHost().propertyStored(object, row != nullptr ? row->name() : std::string());
}

EllipsisLauncher ObjectManagerWindow::ellipsisLauncher(int kind) {
    return objectManagerLauncher(kind);
}

bool ObjectManagerWindow::hasEventSetUp(int code) {
    return code == responseSourceCode || code == responseWindow || code == responseDialog ||
           code == responsePopupMenu;
}

void ObjectManagerWindow::editEventResponse(PropertyValueAccessor& row) {
    const EventResponse response = eventResponseOf(&row);
    ObjectManagerHost& host = objectManagerHost();
    if (response.code == responseSourceCode && shown_ != nullptr) {
        std::string member;
        if (row.definition() != nullptr && !row.definition()->defaultValues().empty()) {
            // The default is a driver-language expression: it is read in a run of its own.
            std::unique_ptr<RunContext> evaluation;
            // A run that is already active is reused. One created here ends with this block,
            // before the source editor opens.
            if (activeRun() == nullptr) {
                evaluation = std::make_unique<RunContext>();
            }
            member = evaluateDefinitionDefault(*shown_, toStdString(row.definition()->name()));
        }
        host.enableWorkWindows(false);
        host.editSource(shown_, member.c_str());
        host.enableWorkWindows(true);
    } else if (hasEventSetUp(response.code)) {
        // The row points into the shown object while the choice runs.
        host.enableWorkWindows(false);
        chooseNamedEventTarget(this, response.code, row, shown_, currentProject);
        host.enableWorkWindows(true);
        // The user's choice may take a while and the window can be gone by its end, so the focus
        // is set only if it still exists.
        if (!isDestroyed()) {
            SetFocus(hwnd());
        }
    }
    EnableWindow(hwnd(), TRUE);
}

int ObjectManagerWindow::onActivate(QarvoEvent& event) {
    // For WM_MDIACTIVATE lParam is the window being activated; WM_ACTIVATE also arrives on losing
    // activation, which the low word of wParam tells apart.
    const bool activated =
        (event.message == WM_MDIACTIVATE && reinterpret_cast<HWND>(event.lParam) == hwnd()) ||
        (event.message == WM_ACTIVATE && LOWORD(event.wParam) != WA_INACTIVE);
    HMENU menu = GetMenu(objectManagerHost().mainWindow());
    if (activated && menu != nullptr) {
        // The items are enabled whatever the sheet is doing; objectManagerEditCommand finds out,
        // when one is chosen, whether an edit line can take it.
        for (int command : kEditCommands) {
            EnableMenuItem(menu, static_cast<UINT>(command), MF_BYCOMMAND | MF_ENABLED);
        }
    }
    return 0;
}

// Destroys nothing; the program ends the window through closeObjectManager.
int ObjectManagerWindow::onClose(QarvoEvent&) {
    return 1;
}

int ObjectManagerWindow::onCommand(QarvoEvent& event) {
    const int id = LOWORD(event.wParam);
    // IDOK and IDCANCEL are tested before the filter below, so they count from a button as well as
    // from the keyboard.
    if (id == IDOK) {
        return sheet_->commitEditor();
    }
    if (id == IDCANCEL) {
        return sheet_->revertEditor();
    }
    // A menu choice has zero in both places; a control's message carries its handle in lParam and
    // an accelerator has 1 in the high word.
    if (event.lParam != 0 || HIWORD(event.wParam) != 0) {
        return 0;
    }
    if (id == cmdObjectManagerHelp) {
        return runHelpCommand();
    }
    if (id == cmdObjectManagerFont) {
        return runFontCommand();
    }
    return 0;
}

int ObjectManagerWindow::runHelpCommand() {
    // -1 stands for no shown object.
    int kind = -1;
    if (shown_ != nullptr) {
        kind = controlKindOf(toStringView(shown_->getProperty("isA")));
    }
    showObjectManagerHelp(objectManagerHelpContext(shown_ != nullptr, kind, sheet_->currentPage()));
    return 1;
}

int ObjectManagerWindow::runFontCommand() {
    QarvoFontChoice choice = QarvoCommonDialog::chooseFont(this, QarvoColour(0, 0, 0), nullptr);
    if (choice.ok && choice.font != nullptr && systemOptions != nullptr) {
        systemOptions->setProperty("ObjMgrFont", toYxCString(std::string(choice.font->faceName())),
                                   0);
        // The font reports tenths of a point and the option holds whole points, so 120 is stored
        // as 12.
        systemOptions->setIntProperty("ObjMgrFont", choice.font->pointSize() / 10, 1);
        systemOptions->setIntProperty("ObjMgrFont", choice.font->weight(), 2);
    }
    const bool chosen = choice.ok && systemOptions != nullptr;
    // The chosen font is released in every case: applyFont builds the grid's font anew from the
    // options just written.
    delete choice.font;
    if (chosen) {
        applyFont();
    }
    return 1;
}
