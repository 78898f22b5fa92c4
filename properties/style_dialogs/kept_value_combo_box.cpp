/*
 * After the normal load, a non-empty value that left nothing selected becomes an extra, selected
 * entry.
 */
#include "properties/style_dialogs/kept_value_combo_box.h"

#include "objects/property_value.h"

void KeptValueComboBox::loadProperty(PropertyValue& property) {
    BoundComboBox::loadProperty(property);
    const YxCString value = property.valueAt(0);
    if (selectedIndex() < 0 && !value.isEmpty())
        select(addString(value.data()));
}
