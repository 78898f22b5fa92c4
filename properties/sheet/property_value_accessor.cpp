/*
 * Turns the stored values of one property into the text its row shows, and an edited text back
 * into values, with the property's kind choosing the rule in both directions. An edit enters
 * through parse, which sends event rows to storeEvent and the others to storeByKind. A refusal
 * ends there with the text to show again; an accepted store goes on to the host as a change
 * notice. The rules share the property's value list, in which some kinds use a second value beside
 * the first.
 */
#include "properties/sheet/property_value_accessor.h"

#include <cstdlib>

#include "foundation/yxcompare.h"
#include "foundation/yxconvert.h"
#include "objects/object_definition.h"
#include "objects/object_instance.h"
#include "objects/property_value.h"
#include "properties/sheet/property_edit_host.h"
#include "properties/sheet/property_message_ids.h"
#include "properties/sheet/property_sheet.h"
#include "properties/sheet/value_kinds.h"

// The property must not be null, as its name is read here; the definition may be. The row deletes
// neither, so both must outlive it, as must the host.
PropertyValueAccessor::PropertyValueAccessor(PropertyValue* property,
                                             const PropertyDefinition* definition,
                                             PropertyEditHost& host)
    : SheetValue(toStdString(property->name())),
      property_(property),
      definition_(definition),
      host_(host) {}

std::string PropertyValueAccessor::value(unsigned index) const {
    return toStdString(property_->valueAt(index));
}

void PropertyValueAccessor::setValue(unsigned index, const std::string& text) {
    property_->setValueAt(toYxCString(text), index);
}

std::optional<std::string> PropertyValueAccessor::targetDisplay(
    const std::string& reference) const {
    ObjectInstance* root = host_.projectRoot();
    if (root == nullptr || reference.empty()) {
        return std::nullopt;
    }
    ObjectInstance* target = root->findByPath(reference.c_str(), kQuietPath);
    if (target == nullptr) {
        return std::nullopt;
    }
    // Anything that is not a dialog is marked as a window, and storeLink relies on these endings
    // to pick the container to search.
    bool dialog = yxNamesEqual(toStringView(target->getProperty("isA")), "Dialog");
    return toStdString(target->getProperty("Name")) + (dialog ? " (d)" : " (w)");
}

std::string PropertyValueAccessor::format() {
    std::string first = value(0);
    // A row without a definition is handled as kind 0.
    switch (definition_ != nullptr ? definition_->kind() : 0) {
    case kKindChoiceIndex: {
        const std::vector<YxCString>& choices = definition_->choices();
        std::optional<int32_t> index = parseLongValue(first);
        // A stored text that is no number, or an index outside the choices, is shown as it stands.
        if (index && *index >= 0 && size_t(*index) < choices.size()) {
            return toStdString(choices[size_t(*index)]);
        }
        return first;
    }
    case kKindFlag:
        return yxNamesEqual(first, "Y") ? "True" : "False";
    case kKindFont:
        // The values "Arial" and "10" show as "Arial, 10"; storeByKind splits at the same
        // separator.
        if (property_->valueCount() >= 2 && !first.empty()) {
            return first + ", " + value(1);
        }
        return first;
    // This kind shows its second value, and storeByKind writes an edit to that same one.
    case kKindDialogUnits:
        return value(1);
    case kKindWindowLink:
        return targetDisplay(first).value_or(first);
    case PropertyDefinition::kEventKind:
        // Only this response shows its target, found through value 1; if the target cannot be
        // resolved, the response word itself is shown.
        if (yxNamesEqual(first, "WinDlgObject")) {
            return targetDisplay(value(1)).value_or(first);
        }
        return first;
    default:
        return first;
    }
}

StoreResult PropertyValueAccessor::parse(const std::string& typed) {
    // The drop-down's word for no choice is stored as an empty text, whatever the kind.
    const std::string text = typed == "(none)" ? std::string() : typed;
    int change = 0;
    bool notify = true;
    StoreResult refused;
    if (definition_ != nullptr && definition_->kind() == PropertyDefinition::kEventKind) {
        refused = storeEvent(text, notify);
    } else {
        refused = storeByKind(text, change);
    }
    if (refused) {
        return refused;
    }
    if (!notify) {
        return std::nullopt;
    }
    // This overrides the notice chosen by the kind: a bounds edit sets 2, but with recreate() set
    // the host receives 3.
    if (definition_ != nullptr && definition_->recreate() != 0) {
        change = 3;
    }
    host_.propertyChanged(host_.shownObject(), change);
    return std::nullopt;
}

StoreResult PropertyValueAccessor::storeByKind(const std::string& text, int& change) {
    switch (definition_ != nullptr ? definition_->kind() : 0) {
    case kKindChoiceIndex: {
        const std::vector<YxCString>& choices = definition_->choices();
        // A text that matches no choice stores index 0.
        size_t position = 0;
        for (size_t i = 0; i < choices.size(); ++i) {
            if (yxNamesEqual(toStringView(choices[i]), text)) {
                position = i;
                break;
            }
        }
        setValue(0, std::to_string(position));
        return std::nullopt;
    }
    case kKindFlag:
        // Only the exact word "True" sets the flag; the stored form is the "Y" that format tests
        // for.
        setValue(0, text == "True" ? "Y" : "N");
        return std::nullopt;
    case kKindLong:
        return storeLong(0, text);
    case kKindBoundsLong:
        change = 2;
        return storeLong(0, text);
    case kKindDialogUnits:
        change = 2;
        return storeLong(1, text);
    case kKindFont: {
        // A text without the separator replaces only the face and leaves the stored size alone.
        // Values after the second are kept in both cases.
        size_t cut = text.find(", ");
        if (cut == std::string::npos) {
            setValue(0, text);
        } else {
            setValue(0, text.substr(0, cut));
            setValue(1, text.substr(cut + 2));
        }
        return std::nullopt;
    }
    case kKindObjectName:
        change = 1;
        return storeName(text, change);
    case kKindControlText:
        return storeControlText(text);
    case kKindPictureText:
        return storeModuleName(text);
    case kKindWindowLink:
        storeLink(text);
        return std::nullopt;
    case kKindAccelerator:
        storeAccelerator(text);
        return std::nullopt;
    default:
        setValue(0, text);
        return std::nullopt;
    }
}

StoreResult PropertyValueAccessor::storeLong(unsigned index, const std::string& text) {
    std::optional<int32_t> number = parseLongValue(text);
    if (!number) {
        // The refusal must answer what the row displayed, which for some kinds is not value 0, so
        // it comes from format() while the values are unchanged.
        std::string before = format();
        messageBoxById(host_.ownerWindow(), msgPropInvalidNumber, kMessageCaption,
                       MessageStyleOk | MessageStyleExclamation);
        return before;
    }
    // The number is written back in plain form, so " 007 " is stored as "7".
    setValue(index, std::to_string(*number));
    return std::nullopt;
}
