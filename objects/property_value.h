// One named property of an object: a list of text values, value 0 first.
#pragma once

#include "foundation/yxstring.h"
#include "objects/property_values.h"

class YxReader;
class YxWriter;
class RecordInput;

class PropertyValue {
public:
    // A property with exactly one value: the text, or one empty string when text is null.
    PropertyValue(const YxCString& name, const char* text);
    // A property with no values (the file reader fills them).
    explicit PropertyValue(const YxCString& name);
    // Same name; the values share the source's strings.
    PropertyValue(const PropertyValue& source) = default;
    PropertyValue& operator=(const PropertyValue&) = delete;

    const YxCString& name() const { return name_; }
    unsigned valueCount() const { return static_cast<unsigned>(values_.size()); }
    const PropertyValues& values() const { return values_; }

    // Value index; empty values are appended first until the list is long enough.
    YxCString& valueAt(unsigned index);
    // Grows the list like valueAt, then assigns the text to value index.
    void setValueAt(const YxCString& text, unsigned index);
    // Appends one value at the end.
    void appendValue(const YxCString& text) { values_.push_back(text); }
    // Removes every value.
    void clearValues() { values_.clear(); }

    // The property record: name, value count, every value.
    void saveOn(YxWriter& writer) const;
    // Reads one property record; answers false when the input is damaged.
    bool restoreFrom(RecordInput& input);

private:
    YxCString name_;
    PropertyValues values_;
};
