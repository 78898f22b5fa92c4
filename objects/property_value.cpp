/*
 * Grows a property's value list on demand and moves its record through the shared reading and
 * writing code.
 */
#include "objects/property_value.h"

#include "foundation/yxstream.h"
#include "objects/object_record_writer.h"
#include "objects/record_input.h"

PropertyValue::PropertyValue(const YxCString& name, const char* text) : name_(name) {
    values_.push_back(text ? YxCString(text) : YxCString());
}

PropertyValue::PropertyValue(const YxCString& name) : name_(name) {}

YxCString& PropertyValue::valueAt(unsigned index) {
    if (values_.size() <= index) {
        // Index 3 on a one-value list resizes it to 4.
        values_.resize(static_cast<size_t>(index) + 1);
    }
    return values_[index];
}

void PropertyValue::setValueAt(const YxCString& text, unsigned index) {
    valueAt(index) = text;
}

void PropertyValue::saveOn(YxWriter& writer) const {
    object_records::putProperty(writer, *this);
}

bool PropertyValue::restoreFrom(RecordInput& input) {
    // Values are appended to those already held; a failure can leave the name replaced.
    return input.readString(name_) && input.readStrings(values_);
}
