/*
 * Shows one source driver's record in a dialog and writes the edits back on OK. The constructor
 * fills the fields from the record's properties, and onCommand stores the description and comment,
 * while the name is displayed but not stored. The comment is a property with several values,
 * joined into one text for the edit field and split again at the line ends.
 */
#include "generator/windows/driver_record_dialog.h"

#include <windows.h>

#include <string>
#include <vector>

#include "foundation/yxconvert.h"
#include "generator/windows/driver_manager_ids.h"
#include "help/viewer/help_viewer.h"
#include "objects/object_instance.h"
#include "objects/property_value.h"
#include "qarvo/core/qarvo_event.h"

namespace {

// The extra character holds the terminator, so an empty field still gives a valid buffer and
// returns an empty string.
std::string itemText(HWND dialog, int id) {
    const HWND item = GetDlgItem(dialog, id);
    std::vector<char> text(size_t(GetWindowTextLengthA(item)) + 1, '\0');
    GetWindowTextA(item, text.data(), int(text.size()));
    return text.data();
}

}  // namespace

DriverRecordDialog::DriverRecordDialog(QarvoWindow* owner, ObjectInstance& record)
    : QarvoDialog(owner, IDD_SOURCE_DRIVER_RECORD), record_(record) {
    // The window must exist before its fields can be set; it is shown last, already filled.
    createWindow();
    SetDlgItemTextA(hwnd(), IDC_DRIVER_NAME, record.getProperty("Name").data());
    SetDlgItemTextA(hwnd(), IDC_DRIVER_DESCRIPTION, record.getProperty("Desc").data());
    std::string comment;
    if (PropertyValue* values = record.findProperty("Comment")) {
        for (unsigned i = 0; i < values->valueCount(); ++i) {
            if (i > 0)
                comment += "\r\n";
            comment += toStdString(values->valueAt(i));
        }
    }
    SetDlgItemTextA(hwnd(), IDC_DRIVER_COMMENT, comment.c_str());
    show(SW_SHOW);
}

int DriverRecordDialog::onCommand(QarvoEvent& event) {
    switch (LOWORD(event.wParam)) {
    case IDOK: {
        record_.setProperty("Desc", toYxCString(itemText(hwnd(), IDC_DRIVER_DESCRIPTION)));
        const std::string comment = itemText(hwnd(), IDC_DRIVER_COMMENT);
        // One value per line, the old ones replaced.
        std::vector<std::string> lines;
        size_t start = 0;
        for (;;) {
            const size_t end = comment.find("\r\n", start);
            // For "a\r\nb" the first pass takes "a" and moves start to 3, and the second finds no
            // line end and takes "b". An empty field gives one empty line.
            lines.push_back(comment.substr(start, end == std::string::npos ? end : end - start));
            if (end == std::string::npos)
                break;
            start = end + 2;
        }
        // Without this, a comment shortened from three lines to one would keep its old second and
        // third values.
        if (PropertyValue* old = record_.findProperty("Comment"))
            old->clearValues();
        for (unsigned i = 0; i < lines.size(); ++i)
            record_.setProperty("Comment", toYxCString(lines[i]), i);
        finish(1);
        return 1;
    }
    case IDCANCEL:
        finish(2);
        return 1;
    case IDC_DRIVER_HELP:
        showHelpTopic(IDD_SOURCE_DRIVER_RECORD);
        return 1;
    }
    return 0;
}
