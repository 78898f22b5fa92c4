/*
 * Holds the table of response kinds, finds a kind's code by keyword, and splits the entries of an
 * event definition's response list into their parts. The parser does not check its keyword against
 * the table; eventActionCode does that separately and turns unlisted keywords into responseCustom.
 */
#include "properties/event_responses.h"

#include "foundation/yxcompare.h"

// Rows are not in code order, so a code must not be used as an index. Searches stop at the null
// keyword, which has to stay last.
const ResponseKind responseKinds[] = {
    {responseNone, "(None)", "(None)"},
    {responseSourceCode, "SourceCode", "Source code"},
    {responseDialog, "Dialog", "Display Dialog"},
    {responseWindow, "Window", "Display Window"},
    {responsePopupMenu, "PopupMenu", "Create Popup Menu"},
    {responseOpenFileDialog, "OpenFileDlg", "Display OpenFile dialog"},
    {responseSaveFileDialog, "SaveFileDlg", "Display SaveFile dialog"},
    {responsePrintDialog, "PrintFileDlg", "Display Print dialog"},
    {responseColorDialog, "ChooseColorDlg", "Display ChooseColor dialog"},
    {responseFontDialog, "ChooseFontDlg", "Display ChooseFont dialog"},
    {responseExternalObject, "ExternalObject", "Display Window/Dialog (External)"},
    {responseInternalObject, "InternalObject", "Display Window/Dialog"},
    {responseUserCode, "UserCode", "Link to user source code"},
    {responseCustom, nullptr, nullptr},
};

int eventActionCode(std::string_view keyword) {
    // No row has an empty keyword, so without this test an empty text would come out as
    // responseCustom.
    if (keyword.empty()) {
        return responseNone;
    }
    for (const ResponseKind* row = responseKinds; row->keyword; ++row) {
        if (yxNamesEqual(keyword, row->keyword, YxCString::foldCase)) {
            return row->code;
        }
    }
    return responseCustom;
}

namespace {

// The description runs from `begin` to the end less `dropped` characters; an entry too short
// for that gives an empty description rather than a negative length.
std::string descriptionOf(std::string_view entry, size_t begin, size_t dropped) {
    if (begin + dropped >= entry.size()) {
        return std::string();
    }
    return std::string(entry.substr(begin, entry.size() - dropped - begin));
}

}  // namespace

ResponseEntry parseResponseEntry(std::string_view entry, ResponseEntryForms forms) {
    ResponseEntry result;
    size_t keywordEnd = std::string_view::npos;
    size_t descriptionBegin = 0;
    size_t dropped = 0;
    const size_t tab = entry.find('\t');
    if (forms == ResponseEntryForms::tabOrDash && tab != std::string_view::npos) {
        keywordEnd = tab;
        descriptionBegin = tab + 1;
        // Two characters go from the end in this form: "Dialog<TAB>Display Y" gives the
        // description "Display", without the blank and the flag.
        dropped = 2;
    } else if (tab == std::string_view::npos || forms == ResponseEntryForms::dashOnly) {
        // Reached with tabOrDash only when the entry has no tab; with dashOnly a tab is ordinary
        // text. Here just the flag is cut, so "Menu - ShowY" gives "Show".
        const size_t dash = entry.find(" - ");
        if (dash != std::string_view::npos) {
            keywordEnd = dash;
            descriptionBegin = dash + 3;
            dropped = 1;
        }
    }
    if (keywordEnd == std::string_view::npos) {
        return result;
    }
    result.offered = true;
    result.keyword = std::string(entry.substr(0, keywordEnd));
    result.description = descriptionOf(entry, descriptionBegin, dropped);
    // The flag is read from the entry itself, so "A<TAB>Y" has an editor although its description
    // is empty.
    result.hasEditor = entry.size() > keywordEnd + 1 && entry.back() == 'Y';
    return result;
}
