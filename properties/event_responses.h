// The response kinds an event can hold, shared by the designer and the test-run program: the
// keyword in an event's value 0 names the kind, the following values hold its target.
#pragma once

#include <string>
#include <string_view>

// Codes of the response kinds. 7 is not used; 14 stands for a keyword of the event definition's
// own that is not in the table (a custom response).
enum ResponseCode {
    responseNone = 0,
    responseInternalObject = 1,
    responseExternalObject = 2,
    responseUserCode = 3,
    responseOpenFileDialog = 4,
    responseSaveFileDialog = 5,
    responsePrintDialog = 6,
    responseColorDialog = 8,
    responseFontDialog = 9,
    responseSourceCode = 10,
    responseWindow = 11,
    responseDialog = 12,
    responsePopupMenu = 13,
    responseCustom = 14,
};

struct ResponseKind {
    int code;
    const char* keyword;
    const char* description;
};

// The table in the order the response kinds are offered, ended by {responseCustom, null, null}.
extern const ResponseKind responseKinds[];

// The code of a keyword: 0 for an empty text, the first row whose keyword equals it ignoring the
// case of ASCII letters (whatever the program-wide mode), else 14.
int eventActionCode(std::string_view keyword);

// One entry of an event definition's response list: "keyword<TAB>description<flag>" or
// "keyword - description<flag>" with the editor flag as last character.
struct ResponseEntry {
    bool offered = false;  // the entry had a tab or " - "
    std::string keyword;
    std::string description;
    bool hasEditor = false;  // the editor flag is an upper-case 'Y'
};

enum class ResponseEntryForms { dashOnly, tabOrDash };

// Reads one entry. An entry that ends at (or within the flag characters after) its separator
// has an empty description.
ResponseEntry parseResponseEntry(std::string_view entry, ResponseEntryForms forms);
