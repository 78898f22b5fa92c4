// List and combo boxes bound to one property of one object (see bound_edits.h for the common
// rules of bound controls).
#pragma once

#include <string>
#include <vector>

#include "qarvo/controls/qarvo_buttons.h"
#include "qarvo/controls/qarvo_list_controls.h"
#include "ui/dialogs/bound_control.h"

class ObjectDefinition;
class PropertyDefinition;

// One entry for every value that is not empty (added to what the list holds); the store makes
// the entries, first to last, the values. For list items that keep their entries sorted.
class BoundListBox : public BoundControl<QarvoListBox> {
public:
    BoundListBox(QarvoDialog* dialog, int itemId, ObjectInstance* object, const char* propertyName);
    // Creates a new list box window instead of attaching to an item.
    BoundListBox(QarvoWindow* parent, QarvoSizer* placement, DWORD style, const char* text,
                 int itemId, ObjectInstance* object, const char* propertyName);
    // Puts the text in place of the entry at index; the property changes at the next store.
    void replaceEntry(int index, const char* text);
    // Every entry's text, first to last.
    std::vector<std::string> entries() const;

protected:
    void loadProperty(PropertyValue& property) override;
    void storeProperty(PropertyValue& property) override;
};

// The same for list items that keep the order of insertion.
class BoundUnsortedListBox : public BoundListBox {
public:
    BoundUnsortedListBox(QarvoDialog* dialog, int itemId, ObjectInstance* object,
                         const char* propertyName);
};

// Value 0 as the choice of a combo box. With the type's definition of the property, the load
// fills the list with the definition's choices; a choice stored as its index (kind 4) selects
// and stores the index, any other kind the entry whose text is exactly the value, or else shows
// the value as the combo's text and stores the combo's text.
class BoundComboBox : public BoundControl<QarvoComboBox> {
public:
    BoundComboBox(QarvoDialog* dialog, int itemId, ObjectInstance* object, const char* propertyName,
                  const ObjectDefinition* objectDefinition);
    // The selected entry of a drop-down list, the edit text of a drop-down combo.
    QarvoString& selectionText(QarvoString& result) const;
    const PropertyDefinition* propertyDefinition() const { return definition_; }

protected:
    void loadProperty(PropertyValue& property) override;
    void storeProperty(PropertyValue& property) override;

private:
    const PropertyDefinition* definition_;
};

// The same for a drop-down combo with an edit field.
class BoundEditComboBox : public BoundComboBox {
public:
    BoundEditComboBox(QarvoDialog* dialog, int itemId, ObjectInstance* object,
                      const char* propertyName, const ObjectDefinition* objectDefinition);
};

// Checked when value 0 is "Y" (under the program-wide comparison mode); stores "Y" or "N".
class BoundCheckBox : public BoundControl<QarvoCheckBox> {
public:
    BoundCheckBox(QarvoDialog* dialog, int itemId, ObjectInstance* object,
                  const char* propertyName);

protected:
    void loadProperty(PropertyValue& property) override;
    void storeProperty(PropertyValue& property) override;
};
