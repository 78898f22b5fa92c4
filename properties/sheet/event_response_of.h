// The response an event row holds: its keyword looked up in the event definition's response
// list, with the response kind's code and whether the entry asks for an editor.
#pragma once

#include <string>

class PropertyValueAccessor;

struct EventResponse {
    std::string keyword;
    int code = 0;
    bool editorEnabled = false;
    bool operator==(const EventResponse& o) const {
        return keyword == o.keyword && code == o.code && editorEnabled == o.editorEnabled;
    }
};

// "UserCode" in value 0 is the user code response with its editor. Otherwise the first entry
// "keyword - description" of the definition's list whose keyword equals value 0 (program-wide
// comparison mode) gives the keyword, its code and the editor flag ('Y' as last character).
// No row, no property or no matching entry: an empty keyword and code 0.
EventResponse eventResponseOf(const PropertyValueAccessor* row);
