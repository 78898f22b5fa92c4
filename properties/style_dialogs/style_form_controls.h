// A style form on a dialog: its check boxes and radio groups, made in the dialog's setUp as
// children of the dialog (which deletes them with itself), the state read from the object's
// old "Style", and the store of what OK writes. The check boxes are bound to nothing, so
// loading and storing the dialog's controls keeps the states given here; each radio group
// loads and stores its selected id.
#pragma once

#include <map>
#include <string>

#include "properties/styles/style_form.h"

class ObjectInstance;
class QarvoCheckBox;
class QarvoDialog;

class StyleFormControls {
public:
    explicit StyleFormControls(int resourceId);

    // Makes the form's controls on the dialog's items, reads the state of the object's style
    // text and shows it.
    void open(QarvoDialog& dialog, ObjectInstance& object);
    // The state read by open.
    const StyleFormState& openedState() const { return opened_; }
    // Gives the check boxes their states and the radio groups their selected ids; the groups
    // show them at the dialog's next load of its controls.
    void show(const StyleFormState& state);
    // The opened state with the check boxes' states and the selected ids (stored by the last
    // store of the dialog's controls).
    StyleFormState shownState() const;
    // Writes the state's text over the old one and stores it into the object.
    void store(ObjectInstance& object, const StyleFormState& state) const;

    const StyleForm& form() const { return form_; }
    QarvoCheckBox* checkBox(int id) const;

private:
    const StyleForm& form_;
    std::map<int, QarvoCheckBox*> checks_;
    // By the group's first id; the nodes stay where they are, so the groups keep their address.
    std::map<int, int> selected_;
    std::string oldStyle_;
    StyleFormState opened_;
};
