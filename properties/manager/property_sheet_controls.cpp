/*
 * Turns keys, tab changes and size changes in the sheet's child windows into calls on
 * PropertySheetView. The edit line handles Enter and Escape in its own character handler, while
 * the combo's edit field is a system child window and has its window procedure replaced instead.
 * That procedure finds the sheet through the parent chain and hands on what it does not take to
 * the saved procedure.
 */
#include "properties/manager/property_sheet_controls.h"

#include <map>

#include "properties/manager/property_grid.h"
#include "properties/manager/property_sheet_view.h"
#include "qarvo/controls/qarvo_list_controls.h"
#include "qarvo/layout/qarvo_sizer.h"

namespace {

constexpr DWORD kEditLineStyle = 0x50810080 | ES_WANTRETURN;
constexpr int kEditLineId = 101;
constexpr DWORD kEllipsisStyle = 0x50010000;
constexpr int kEllipsisId = 104;
constexpr UINT kAltHeld = 1u << 29;

}  // namespace

PropertyEditLine::PropertyEditLine(PropertySheetView& sheet, QarvoWindow* grid)
    : QarvoFieldEdit(grid, new QarvoSizer(0, 0, 50, 20), kEditLineStyle, "", kEditLineId),
      sheet_(sheet) {
    // The cell draws its own frame: the border bit goes again once the control exists.
    if (hwnd() != nullptr) {
        LONG style = GetWindowLongA(hwnd(), GWL_STYLE);
        SetWindowLongA(hwnd(), GWL_STYLE, style & ~WS_BORDER);
        // Windows caches the frame, so the changed border style only shows after a
        // SWP_FRAMECHANGED call.
        SetWindowPos(hwnd(), nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    }
}

LRESULT PropertyEditLine::handleMessage(QarvoEvent& event) {
    // Without this answer a dialog-style message loop could use Enter, Escape and the arrows for
    // its own navigation.
    if (event.message == WM_GETDLGCODE) {
        return DLGC_WANTALLKEYS;
    }
    return QarvoFieldEdit::handleMessage(event);
}

int PropertyEditLine::onChar(QarvoEvent& event) {
    if (event.message != WM_CHAR && event.message != WM_SYSCHAR) {
        return 0;
    }
    if ((static_cast<UINT>(event.lParam) & kAltHeld) != 0) {
        return QarvoWindow::onChar(event);
    }
    if (event.wParam == VK_RETURN) {
        sheet_.commitEditor();
        return 1;
    }
    if (event.wParam == VK_ESCAPE) {
        sheet_.revertEditor();
        return 1;
    }
    return 0;
}

EllipsisButton::EllipsisButton(QarvoWindow* grid, QarvoSizer* sizer)
    : QarvoButton(grid, sizer, kEllipsisStyle, "...", kEllipsisId) {}

LRESULT EllipsisButton::handleMessage(QarvoEvent& event) {
    if (event.message == WM_GETDLGCODE) {
        return DLGC_WANTARROWS;
    }
    return QarvoButton::handleMessage(event);
}

PropertySheetTabs::PropertySheetTabs(PropertySheetView& sheet, QarvoWindow* owner,
                                     QarvoSizer* sizer)
    : TabStrip(owner, sizer, 0, kTabSheetLook), sheet_(sheet) {}

void PropertySheetTabs::pageChanged(short newId, short) {
    sheet_.showPage(newId);
}

int PropertySheetTabs::onSize(QarvoEvent& event) {
    int answer = TabStrip::onSize(event);
    // The view creates the tab strip before the grid, so a size change can arrive while there is
    // no grid to move.
    if (PropertyGrid* grid = sheet_.grid()) {
        QarvoRect area = pageArea();
        MoveWindow(grid->hwnd(), area.left(), area.top(), area.width(), area.height(), TRUE);
    }
    return answer;
}

namespace {

// The procedure each hooked edit field had before, by its handle.
std::map<HWND, WNDPROC>& savedEditProcedures() {
    static std::map<HWND, WNDPROC> saved;
    return saved;
}

// Expects the chain edit field, combo, grid; if a link is missing the result is null and the key
// goes to the previous procedure.
PropertySheetView* sheetOfComboEdit(HWND edit) {
    QarvoWindow* combo = QarvoWindow::fromHandle(GetParent(edit));
    PropertyGrid* grid = combo != nullptr ? dynamic_cast<PropertyGrid*>(combo->parent()) : nullptr;
    return grid != nullptr ? &grid->sheet() : nullptr;
}

LRESULT CALLBACK propertyComboEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto found = savedEditProcedures().find(hwnd);
    WNDPROC previous = found != savedEditProcedures().end() ? found->second : DefWindowProcA;
    // The entry must go with the window: Windows reuses handles, and a stale entry would make
    // hookComboEditKeys skip a new edit field. The old procedure is already copied to previous, so
    // it still gets this message.
    if (message == WM_NCDESTROY && found != savedEditProcedures().end()) {
        savedEditProcedures().erase(found);
        SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    } else if (message == WM_KEYDOWN || message == WM_CHAR) {
        if (PropertySheetView* sheet = sheetOfComboEdit(hwnd)) {
            QarvoEvent event{lParam, wParam, message, hwnd};
            if (message == WM_KEYDOWN && sheet->grid()->onKeyDown(event)) {
                return 1;
            }
            // One key press brings WM_KEYDOWN and then WM_CHAR. The first does the work; the
            // second is only swallowed, since a single-line edit field would beep at it.
            if (wParam == VK_RETURN) {
                if (message == WM_KEYDOWN)
                    sheet->commitComboText();
                return 1;
            }
            if (wParam == VK_ESCAPE) {
                if (message == WM_KEYDOWN) {
                    sheet->revertEditor();
                    sheet->commitComboText();
                }
                return 1;
            }
        }
    }
    return CallWindowProcA(previous, hwnd, message, wParam, lParam);
}

}  // namespace

void hookComboEditKeys(QarvoComboBox& combo) {
    HWND edit = GetWindow(combo.hwnd(), GW_CHILD);
    // Hooking the same field twice would save propertyComboEditProc as its own predecessor, and it
    // would then call itself without end.
    if (edit == nullptr || savedEditProcedures().count(edit) != 0) {
        return;
    }
    savedEditProcedures()[edit] = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(propertyComboEditProc)));
}
