/*
 * Moves property values into list boxes, combo boxes and check boxes and back, called by
 * BoundControl's loadData and storeData when a property is bound. List boxes carry a whole series
 * of values, while combo and check boxes use value 0 only. A combo box also looks up the
 * property's definition once, at construction, and that definition decides whether the index or
 * the text of the choice is stored. Load and store must make that decision alike, or a stored
 * index would come back as text.
 */
#include "ui/dialogs/bound_lists.h"

#include <cstdio>

#include "objects/object_definition.h"
#include "objects/property_value.h"

namespace {

// The kind of a property whose choice is stored as the index of the chosen entry.
constexpr int kChoiceByIndex = 4;

// Null when the type, the bound property or the name is missing, so a combo box without a property
// never has a definition.
const PropertyDefinition* definitionOf(const ObjectDefinition* type, const PropertyValue* property,
                                       const char* name) {
    return type && property && name ? type->findPropertyDefinition(name) : nullptr;
}

}  // namespace

BoundListBox::BoundListBox(QarvoDialog* dialog, int itemId, ObjectInstance* object,
                           const char* propertyName)
    : BoundControl(object, propertyName, dialog, itemId) {}

BoundListBox::BoundListBox(QarvoWindow* parent, QarvoSizer* placement, DWORD style,
                           const char* text, int itemId, ObjectInstance* object,
                           const char* propertyName)
    : BoundControl(object, propertyName, parent, placement, style, text, itemId) {}

std::vector<std::string> BoundListBox::entries() const {
    std::vector<std::string> texts;
    const int n = count();
    for (int i = 0; i < n; ++i)
        texts.emplace_back(textAt(i).c_str());
    return texts;
}

void BoundListBox::storeProperty(PropertyValue& property) {
    storeListEntries(property, entries());
}

void BoundListBox::loadProperty(PropertyValue& property) {
    // Entries are appended without clearing the list, so a second load would add them again.
    for (const YxCString& entry : listEntriesOf(property))
        addString(entry.data());
}

void BoundListBox::replaceEntry(int index, const char* text) {
    // An index outside the list is ignored. For the last of three entries, index 2, the deletion
    // leaves two and the insertion at 2 puts the text back at the end.
    if (index < 0 || index >= count())
        return;
    deleteString(index);
    insertString(index, text);
}

BoundUnsortedListBox::BoundUnsortedListBox(QarvoDialog* dialog, int itemId, ObjectInstance* object,
                                           const char* propertyName)
    : BoundListBox(dialog, itemId, object, propertyName) {}

BoundComboBox::BoundComboBox(QarvoDialog* dialog, int itemId, ObjectInstance* object,
                             const char* propertyName, const ObjectDefinition* objectDefinition)
    : BoundControl(object, propertyName, dialog, itemId),
      definition_(definitionOf(objectDefinition, property(), propertyName)) {}

QarvoString& BoundComboBox::selectionText(QarvoString& result) const {
    result = text();
    return result;
}

void BoundComboBox::loadProperty(PropertyValue& property) {
    const YxCString value = property.valueAt(0);
    if (definition_) {
        // The list is rebuilt from the definition, which replaces entries from the template;
        // without a definition those entries stay.
        clear();
        for (const YxCString& choice : definition_->choices())
            addString(choice.data());
        if (definition_->kind() == kChoiceByIndex) {
            // The value is turned into a position in the list just filled, so the choices must be
            // added in definition order before this.
            select(choiceIndexOfValue(value.data()));
            return;
        }
    }
    // Only an entry whose whole text is the value is selected; otherwise the value stays as
    // the combo's text, so that the next store keeps it.
    if (findStringExact(value.data()) < 0) {
        // In Win32, clearing a combo box's selection also empties its edit field, so the text has
        // to be set afterwards.
        select(-1);
        setText(value.data());
    }
}

void BoundComboBox::storeProperty(PropertyValue& property) {
    // The same test as in loadProperty, so a kind 4 property gets a number as text, for example
    // "2" for the third choice.
    if (definition_ && definition_->kind() == kChoiceByIndex) {
        char index[16];
        std::snprintf(index, sizeof index, "%d", selectedIndex());
        property.setValueAt(YxCString(index), 0);
        return;
    }
    QarvoString shown;
    property.setValueAt(YxCString(selectionText(shown).c_str()), 0);
}

BoundEditComboBox::BoundEditComboBox(QarvoDialog* dialog, int itemId, ObjectInstance* object,
                                     const char* propertyName,
                                     const ObjectDefinition* objectDefinition)
    : BoundComboBox(dialog, itemId, object, propertyName, objectDefinition) {}

BoundCheckBox::BoundCheckBox(QarvoDialog* dialog, int itemId, ObjectInstance* object,
                             const char* propertyName)
    : BoundControl(object, propertyName, dialog, itemId) {}

void BoundCheckBox::storeProperty(PropertyValue& property) {
    // Any answer of isChecked() other than 1 is stored as unchecked.
    property.setValueAt(YxCString(checkValueText(isChecked() == 1)), 0);
}

void BoundCheckBox::loadProperty(PropertyValue& property) {
    // Only "Y" checks the box; anything else leaves it as the template made it.
    if (checkedByValue(property.valueAt(0)))
        setChecked(1);
}
