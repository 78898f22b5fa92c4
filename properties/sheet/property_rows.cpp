/*
 * Builds the rows for one object and answers the sheet's questions about them. The row list walks
 * the type's definitions and pairs each shown one with the object's property, adding the property
 * where it is absent. The adapter keeps no rows: it gets a name and a source, finds the definition
 * through the source, and derives page, description and choices from it. Choices come from fixed
 * words, the definition, or names read from the project at the time of the call, so they follow
 * later renames.
 */
#include "properties/sheet/property_rows.h"

#include "foundation/yxcompare.h"
#include "foundation/yxconvert.h"
#include "objects/object_definition.h"
#include "objects/object_instance.h"
#include "objects/property_value.h"
#include "properties/sheet/property_cell_editor.h"
#include "properties/sheet/property_edit_host.h"
#include "properties/sheet/property_value_accessor.h"
#include "properties/sheet/value_kinds.h"

namespace {

constexpr const char* kNoneChoice = "(none)";

// The object, or the nearest of its owners, that has a container of the name (none made).
ObjectContainer* nearestContainer(ObjectInstance* object, const char* name) {
    // The object itself is tried first, then its owners. The first container found ends the search
    // even if it is empty, so it hides one further up.
    for (ObjectInstance* at = object; at != nullptr; at = at->parentObject()) {
        if (ObjectContainer* found = at->findContainer(name, kExistingContainer)) {
            return found;
        }
    }
    return nullptr;
}

// Null for a row source that does not show an object; the searches that start from it then find no
// container.
ObjectInstance* sourceObject(const PropertyRowList* source) {
    auto objects = dynamic_cast<const ObjectPropertyList*>(source);
    return objects != nullptr ? objects->object() : nullptr;
}

void appendNames(const ObjectContainer& container, std::vector<std::string>& list) {
    for (ObjectInstance* object : container) {
        list.push_back(toStdString(object->getProperty("Name")));
    }
}

// Collects items across the menus of the nearest "Menus" container. Without that container there
// is no list at all, which differs from a list holding just "(none)".
ChoiceList menuItemChoices(ObjectInstance* object) {
    ObjectContainer* menus = nearestContainer(object, "Menus");
    if (menus == nullptr) {
        return std::nullopt;
    }
    std::vector<std::string> list{kNoneChoice};
    for (ObjectInstance* menu : *menus) {
        ObjectContainer* items = menu->findContainer("MenuItems", kExistingContainer);
        if (items == nullptr) {
            continue;
        }
        for (ObjectInstance* item : *items) {
            // Items of another type are left out, so they cannot be chosen as a target.
            if (yxNamesEqual(toStringView(item->getProperty("MenuItemType")), "1")) {
                list.push_back(toStdString(item->getProperty("Name")));
            }
        }
    }
    return list;
}

// Here the definition's first choice is not offered to the user: it names the container to search.
// A first choice of "Menus", for example, would list the names of the objects in the nearest
// "Menus" container after "(none)".
ChoiceList namedContainerChoices(ObjectInstance* object, const PropertyDefinition& definition) {
    if (definition.choices().empty()) {
        return std::nullopt;
    }
    ObjectContainer* container = nearestContainer(object, definition.choices().front().data());
    if (container == nullptr) {
        return std::nullopt;
    }
    std::vector<std::string> list{kNoneChoice};
    appendNames(*container, list);
    return list;
}

// Cuts each entry at its first " - ", so "UserCode - description" is offered as "UserCode"; an
// entry without that separator is skipped. The keyword WinDlgObject is replaced by the project's
// windows and dialogs, at its own place in the list.
ChoiceList eventChoices(ObjectInstance* root, const PropertyDefinition& definition) {
    std::vector<std::string> list{kNoneChoice};
    for (const YxCString& entry : definition.choices()) {
        std::string text = toStdString(entry);
        size_t dash = text.find(" - ");
        if (dash == std::string::npos) {
            continue;
        }
        std::string keyword = text.substr(0, dash);
        if (yxNamesEqual(keyword, "WinDlgObject")) {
            appendWindowsAndDialogs(root, list);
        } else {
            list.push_back(keyword);
        }
    }
    return list;
}

}  // namespace

void appendWindowsAndDialogs(ObjectInstance* root, std::vector<std::string>& list) {
    // Without a project the list stays as it was, so a window link then offers just "(none)".
    if (root == nullptr) {
        return;
    }
    for (ObjectInstance* window : *root->container("Windows")) {
        list.push_back(toStdString(window->getProperty("Name")) + " (w)");
    }
    for (ObjectInstance* dialog : *root->container("Dialogs")) {
        list.push_back(toStdString(dialog->getProperty("Name")) + " (d)");
    }
}

// A null object, or one whose type has no definition, gives a source without rows. Building the
// list can change the object, since properties it lacks are inserted.
ObjectPropertyList::ObjectPropertyList(ObjectInstance* object, PropertyEditHost& host)
    : object_(object),
      definition_(object != nullptr ? findObjectDefinition(object->getProperty("isA").data())
                                    : nullptr) {
    if (definition_ == nullptr) {
        return;
    }
    for (const PropertyDefinition* definition : definition_->propertyDefinitions()) {
        if (definition->kind() == kKindNeverShown) {
            continue;
        }
        PropertyValue* property = object_->findProperty(definition->name().data());
        if (property == nullptr) {
            property = new PropertyValue(definition->name(), nullptr);
            if (!definition->defaultValues().empty() &&
                definition->kind() != PropertyDefinition::kEventKind) {
                // The new property starts with an empty value; clearing it first puts the first
                // default at value 0 instead of behind the empty one.
                property->clearValues();
                for (const YxCString& value : definition->defaultValues()) {
                    // The property gets its own copy of the text, so changing it leaves the
                    // definition's default alone.
                    property->appendValue(value.deepCopy());
                }
            }
            // Inserted before the row is made, so the row works on the property the object holds.
            object_->insertProperty(property);
        }
        rows_.push_back(std::make_unique<PropertyValueAccessor>(property, definition, host));
    }
}

// Null also for a source that is not an object's, so callers must test the result.
const PropertyDefinition* PropertySheetAdapter::findDefinition(const std::string& name,
                                                               const PropertyRowList* source) {
    auto objects = dynamic_cast<const ObjectPropertyList*>(source);
    if (objects == nullptr || objects->definition() == nullptr) {
        return nullptr;
    }
    return objects->definition()->findPropertyDefinition(name.c_str());
}

const char* PropertySheetAdapter::description(const std::string& name,
                                              const PropertyRowList* source) {
    const PropertyDefinition* definition = findDefinition(name, source);
    return definition != nullptr ? definition->text().data() : nullptr;
}

// The kind is tested before the listed flag, so an event goes to the Events page even when it is
// not listed. For other kinds a zero flag hides the row.
int PropertySheetAdapter::pageOf(const std::string& name, const PropertyRowList* source) {
    const PropertyDefinition* definition = findDefinition(name, source);
    if (definition == nullptr) {
        return PageUndefinedCode;
    }
    if (definition->kind() == kKindNeverShown) {
        return PageNeverCode;
    }
    if (definition->kind() == PropertyDefinition::kEventKind) {
        return PageEventsCode;
    }
    return definition->listed() != 0 ? PagePropertiesCode : PageHiddenCode;
}

// Name and source are not looked at: the same editor class serves each row and adapts to the kind
// when it begins.
std::unique_ptr<SheetEditor> PropertySheetAdapter::createEditor(const std::string&,
                                                                const PropertyRowList*) {
    return std::make_unique<PropertyCellEditor>(host_);
}

// No value means that there is nothing to choose from, and the cell editor then starts from an
// edit line; a list makes it start from a drop-down.
ChoiceList PropertySheetAdapter::choices(const std::string& name, const PropertyRowList* source) {
    const PropertyDefinition* definition = findDefinition(name, source);
    if (definition == nullptr) {
        return std::nullopt;
    }
    ObjectInstance* object = sourceObject(source);
    switch (definition->kind()) {
    case kKindFlag:
        return std::vector<std::string>{"True", "False"};
    // Returned ahead of the general case below, so choices in such a definition are not offered as
    // a list.
    case kKindFileName:
    case kKindPictureText:
        return std::nullopt;
    case kKindMenuItem:
        return menuItemChoices(object);
    case kKindContainedObject:
        return namedContainerChoices(object, *definition);
    case kKindWindowLink: {
        std::vector<std::string> list{kNoneChoice};
        appendWindowsAndDialogs(host_.projectRoot(), list);
        return list;
    }
    case PropertyDefinition::kEventKind:
        return eventChoices(host_.projectRoot(), *definition);
    default:
        break;
    }
    // Kinds without a rule of their own offer the definition's choices as written, with no
    // "(none)" added.
    if (definition->choices().empty()) {
        return std::nullopt;
    }
    std::vector<std::string> list;
    for (const YxCString& choice : definition->choices()) {
        list.push_back(toStdString(choice));
    }
    return list;
}

// Null for the codes that have no page of their own, such as hidden rows.
const char* PropertySheetAdapter::pageTitle(int index) {
    switch (index) {
    case PagePropertiesCode:
        return "Properties";
    case PageEventsCode:
        return "Events";
    default:
        return nullptr;
    }
}
