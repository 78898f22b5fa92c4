/*
 * Converts between a property's list of texts and the forms that edit, list, combo and check
 * controls work with. The store functions clear the property before they append, so the old values
 * are gone even when the new text is empty. Nothing is kept between calls.
 */
#include "ui/common/bound_values.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>

#include "objects/object_instance.h"
#include "objects/property_value.h"

PropertyValue* findOrAddProperty(ObjectInstance* object, const char* name) {
    if (!object || !name || !*name)
        return nullptr;
    if (PropertyValue* found = object->findProperty(name))
        return found;
    PropertyValue* added = new (std::nothrow) PropertyValue(YxCString(name), "");
    if (added)
        object->insertProperty(added);
    return added;
}

YxCString joinValueLines(const PropertyValue& property) {
    YxCString text;
    const PropertyValues& values = property.values();
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            text += "\r\n";
        text += values[i];
    }
    return text;
}

void storeValueLines(PropertyValue& property, const char* text) {
    property.clearValues();
    const char* p = text ? text : "";
    while (*p) {
        // "a\r\n\r\nb" gives "a", an empty value and "b", since the middle line still holds a
        // carriage return; "a\n\nb" gives just "a" and "b".
        if (*p == '\n') {
            ++p;
            continue;
        }
        const char* end = std::strchr(p, '\n');
        size_t length = end ? static_cast<size_t>(end - p) : std::strlen(p);
        const char* next = p + length;
        while (length > 0 && p[length - 1] == '\r')
            --length;
        property.appendValue(YxCString(p, static_cast<uint32_t>(length)));
        // This leaves p on the line feed or the final zero; the next turn skips the one, and the
        // loop ends on the other.
        p = next;
    }
    if (property.valueCount() == 0)
        property.appendValue(YxCString());
}

// Positions can shift: of the values "A", "" and "B", "B" is entry 1 but value 2.
std::vector<YxCString> listEntriesOf(const PropertyValue& property) {
    std::vector<YxCString> entries;
    for (const YxCString& value : property.values()) {
        if (!value.isEmpty())
            entries.push_back(value);
    }
    return entries;
}

void storeListEntries(PropertyValue& property, const std::vector<std::string>& entries) {
    property.clearValues();
    for (const std::string& entry : entries)
        property.appendValue(YxCString(entry.c_str(), static_cast<uint32_t>(entry.size())));
}

// Reading stops at the first character that is no digit, so "12abc" gives 12.
int choiceIndexOfValue(const char* value) {
    // As atoi reads it, but a number beyond int stays at its limit instead of being undefined.
    const long number = value ? std::strtol(value, nullptr, 10) : 0;
    return number > INT_MAX ? INT_MAX : number < INT_MIN ? INT_MIN : static_cast<int>(number);
}

bool checkedByValue(const YxCString& value) {
    return value == "Y";
}

const char* checkValueText(bool checked) {
    return checked ? "Y" : "N";
}
