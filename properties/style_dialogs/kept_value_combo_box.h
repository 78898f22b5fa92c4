// The style dialogs' Type lists: drop-down lists bound to one property whose choices come from
// the type's definition. A value that is none of the choices is added as one more entry and
// selected, so that OK stores it again instead of an empty text (a drop-down list has no text
// of its own to keep it in).
#pragma once

#include "ui/dialogs/bound_lists.h"

class KeptValueComboBox : public BoundComboBox {
public:
    using BoundComboBox::BoundComboBox;

protected:
    void loadProperty(PropertyValue& property) override;
};
