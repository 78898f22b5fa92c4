// How the property-bound dialog controls turn a property's values into a control's contents and
// back. A property is a named list of texts; these rules need no window.
#pragma once

#include <string>
#include <vector>

#include "foundation/yxstring.h"

class ObjectInstance;
class PropertyValue;

// The property a bound control edits: found by name in the object, or created at once with one
// empty value and added to it. Null when the object or the name is missing.
PropertyValue* findOrAddProperty(ObjectInstance* object, const char* name);

// Multi-line edit: every value in order, CR LF between two values and not after the last.
YxCString joinValueLines(const PropertyValue& property);
// The lines of the text become the values: line feeds separate (runs of them count as one, one
// at the start or the end makes no value), each line loses its trailing carriage returns, a
// line of carriage returns only becomes an empty value; at least one value always remains.
void storeValueLines(PropertyValue& property, const char* text);

// List box: one entry for every value that is not empty, in value order.
std::vector<YxCString> listEntriesOf(const PropertyValue& property);
// The entries, first to last, become the values; an empty list leaves no value at all.
void storeListEntries(PropertyValue& property, const std::vector<std::string>& entries);

// Combo box: the index a value selects in a choice list stored as its index (the integer value
// of the text, 0 for a text that is no number).
int choiceIndexOfValue(const char* value);
// Check box: checked when the value is "Y" under the program-wide comparison mode; stores "Y" or
// "N".
bool checkedByValue(const YxCString& value);
const char* checkValueText(bool checked);
