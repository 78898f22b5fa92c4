/*
 * Connects edit controls to property values through the BoundControl templates, which pass the
 * object and property name to the binding and the remaining arguments to the layer control.
 * Single-line edits inherit their load and store from BoundText, while the multi-line edit
 * supplies its own. The number helpers are separate from the binding and work directly on an
 * edit's text.
 */
#include "ui/dialogs/bound_edits.h"

#include <cstdio>
#include <cstdlib>

#include "objects/property_value.h"
#include "qarvo/controls/qarvo_text_format.h"

BoundTextField::BoundTextField(QarvoDialog* dialog, int itemId, ObjectInstance* object,
                               const char* propertyName)
    : BoundText(object, propertyName, dialog, itemId) {}

BoundEditLine::BoundEditLine(QarvoDialog* dialog, int itemId, ObjectInstance* object,
                             const char* propertyName)
    : BoundEditLine(dialog, itemId, nullptr, object, propertyName) {}

BoundEditLine::BoundEditLine(QarvoDialog* dialog, int itemId, QarvoTextFormat* picture,
                             ObjectInstance* object, const char* propertyName)
    : BoundText(object, propertyName, dialog, itemId, nullptr, picture), picture_(picture) {}

BoundEditLine::~BoundEditLine() {
    // The layer control was given the same pointer and its destructor runs after this one, so the
    // format is detached before it is deleted.
    setFormat(nullptr);
    delete picture_;
}

BoundMultiLineEdit::BoundMultiLineEdit(QarvoDialog* dialog, int itemId, ObjectInstance* object,
                                       const char* propertyName)
    : BoundControl(object, propertyName, dialog, itemId) {}

void BoundMultiLineEdit::loadProperty(PropertyValue& property) {
    setText(joinValueLines(property).data());
}

void BoundMultiLineEdit::storeProperty(PropertyValue& property) {
    storeValueLines(property, text().c_str());
}

void setControlInt(QarvoEdit* edit, int value) {
    char text[16];
    // "-2147483648" takes 11 characters and the terminator, which fits in 16.
    std::snprintf(text, sizeof text, "%d", value);
    edit->setText(text);
}

int getControlInt(QarvoEdit* edit) {
    // Text that does not start with a number reads as 0.
    return std::atoi(edit->text().c_str());
}

void setControlLong(QarvoEdit* edit, long value) {
    char text[24];
    std::snprintf(text, sizeof text, "%ld", value);
    edit->setText(text);
}

long getControlLong(QarvoEdit* edit) {
    return std::atol(edit->text().c_str());
}
