/*
 * Searches a copy of the control's whole text and turns the offsets found into selections. This
 * works only while selection positions equal offsets in text(), with CR and LF counted as two
 * characters. Replace All works out the positions first and edits afterwards.
 */
#include "ui/editor/find_in_edit_control.h"

#include <windows.h>

#include <vector>

#include "ui/editor/source_edit_control.h"
#include "ui/editor/text_search.h"
#include "ui/messages/message_box.h"

int findInEditControl(SourceEditControl& control, const std::string& text, bool matchCase,
                      bool showNotFound, bool fromStart) {
    size_t start = 0;
    if (fromStart) {
        control.setSelection(0, 0);
    } else {
        size_t end = 0;
        control.getSelection(start, end);
        // Starting past the selection's start keeps a repeated search from finding the occurrence
        // it has just selected.
        start = findNextStart(start);
    }
    const size_t found = findInText(control.text(), text, start, matchCase);
    if (found == kTextNotFound) {
        if (showNotFound)
            showMessageText(control.hwnd(), 0, "Unable to find string: " + text, "Search",
                            MB_ICONINFORMATION);
        return 0;
    }
    control.setSelection(found, found + text.size());
    control.scrollToCaret();
    return 1;
}

size_t replaceAllInEditControl(SourceEditControl& control, const std::string& text,
                               const std::string& replacement, bool matchCase) {
    size_t start = 0, end = 0;
    control.getSelection(start, end);
    const std::vector<size_t> positions =
        replaceAllPositions(control.text(), text, start, matchCase);
    // From the last occurrence back, so the positions before it stay valid.
    for (auto it = positions.rbegin(); it != positions.rend(); ++it) {
        control.setSelection(*it, *it + text.size());
        control.replaceSelection(replacement);
    }
    if (!positions.empty()) {
        // The last replacement, moved by the length change of the ones before it.
        const size_t before = positions.size() - 1;
        // With "ab" replaced by "xyz" at 0, 5 and 9, before is 2 and the last one ends up at 9 - 4
        // + 6 = 11. Subtracting first cannot go below zero, because the earlier occurrences lie
        // before this one without overlapping.
        const size_t last = positions.back() - before * text.size() + before * replacement.size();
        control.setSelection(last, last + replacement.size());
    }
    return positions.size();
}
