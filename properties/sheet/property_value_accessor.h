// A row of the Object Manager that shows one property of the shown object: its display text by
// kind, and the store of a typed or chosen text under the kind's rules.
#pragma once

#include <string>

#include "properties/sheet/sheet_value.h"

class PropertyValue;
class PropertyDefinition;
class PropertyEditHost;

class PropertyValueAccessor : public SheetValue {
public:
    PropertyValueAccessor(PropertyValue* property, const PropertyDefinition* definition,
                          PropertyEditHost& host);

    PropertyValue* property() const { return property_; }
    const PropertyDefinition* definition() const { return definition_; }
    PropertyEditHost& host() const { return host_; }

    std::string format() override;
    // Stores the text; a refusal leaves the values as they were and answers the text shown
    // before. After a store the host hears of the change.
    StoreResult parse(const std::string& text) override;
    ChoiceList choices() override { return std::nullopt; }

    // Value index as text (the list grows with empty values to reach it).
    std::string value(unsigned index) const;
    void setValue(unsigned index, const std::string& text);

private:
    // The kind's rule: a refusal's text, or std::nullopt after storing; change is the notice
    // the common end sends.
    StoreResult storeByKind(const std::string& text, int& change);
    StoreResult storeName(const std::string& text, int& change);
    StoreResult storeControlText(const std::string& text);
    StoreResult storeModuleName(const std::string& text);
    StoreResult storeLong(unsigned index, const std::string& text);
    void storeLink(const std::string& text);
    void storeAccelerator(const std::string& text);
    StoreResult storeEvent(const std::string& text, bool& notify);
    // "Name (w)" or "Name (d)" of the object the reference names, else std::nullopt.
    std::optional<std::string> targetDisplay(const std::string& reference) const;

    PropertyValue* property_;
    const PropertyDefinition* definition_;
    PropertyEditHost& host_;
};
