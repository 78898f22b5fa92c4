// What every property-bound control shares: the property it edits, found or added when the
// control is made, and the rule that without a property the layer control's own load and store
// apply. A bound class derives from BoundControl<its layer control> and says how the property's
// values go into the control and back.
#pragma once

#include <utility>

#include "objects/property_value.h"
#include "ui/common/bound_values.h"

class ObjectInstance;

template <class Control>
class BoundControl : public Control {
public:
    // The layer control is made from the trailing arguments.
    template <class... ControlArguments>
    BoundControl(ObjectInstance* object, const char* propertyName, ControlArguments&&... arguments)
        : Control(std::forward<ControlArguments>(arguments)...),
          property_(findOrAddProperty(object, propertyName)) {}

    int storeData() override {
        if (!property_)
            return Control::storeData();
        storeProperty(*property_);
        return 1;
    }
    int loadData() override {
        if (!property_)
            return Control::loadData();
        loadProperty(*property_);
        return 1;
    }
    // The property edited, or null for a plain layer control.
    PropertyValue* property() const { return property_; }

protected:
    virtual void loadProperty(PropertyValue& property) = 0;
    virtual void storeProperty(PropertyValue& property) = 0;

private:
    PropertyValue* property_;
};

// A bound control whose window text is value 0.
template <class Control>
class BoundText : public BoundControl<Control> {
public:
    using BoundControl<Control>::BoundControl;

protected:
    void loadProperty(PropertyValue& property) override {
        this->setText(property.valueAt(0).data());
    }
    void storeProperty(PropertyValue& property) override {
        property.setValueAt(YxCString(this->text().c_str()), 0);
    }
};
