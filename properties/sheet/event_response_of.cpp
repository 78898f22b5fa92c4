/*
 * Resolves an event row to its response: the stored keyword is matched against the entries its
 * definition offers, and the matching entry supplies the code and the editor flag.
 */
#include "properties/sheet/event_response_of.h"

#include "foundation/yxcompare.h"
#include "foundation/yxconvert.h"
#include "objects/object_definition.h"
#include "properties/event_responses.h"
#include "properties/sheet/property_value_accessor.h"

EventResponse eventResponseOf(const PropertyValueAccessor* row) {
    EventResponse result;
    if (row == nullptr || row->property() == nullptr) {
        return result;
    }
    const std::string keyword = row->value(0);
    // Tested ahead of the definition, so user code is recognised even in a row that has none.
    if (yxNamesEqual(keyword, "UserCode")) {
        return {"UserCode", responseUserCode, true};
    }
    if (row->definition() == nullptr) {
        return result;
    }
    for (const YxCString& text : row->definition()->choices()) {
        ResponseEntry entry = parseResponseEntry(toStringView(text), ResponseEntryForms::dashOnly);
        if (entry.offered && yxNamesEqual(entry.keyword, keyword)) {
            return {entry.keyword, eventActionCode(entry.keyword), entry.hasEditor};
        }
    }
    return result;
}
