// The store rules with side effects: names, control texts, module names, window links,
// accelerators and event responses.
#include <cctype>
#include <string>
#include <vector>

#include "foundation/yxcompare.h"
#include "foundation/yxconvert.h"
#include "objects/object_container.h"
#include "objects/object_definition.h"
#include "objects/object_instance.h"
#include "objects/property_value.h"
#include "properties/sheet/property_edit_host.h"
#include "properties/sheet/property_message_ids.h"
#include "properties/sheet/property_sheet.h"
#include "properties/sheet/property_value_accessor.h"
#include "properties/sheet/value_kinds.h"
#include "ui/common/text_routines.h"

namespace {

constexpr unsigned kWarningOkCancel = MessageStyleOkCancel | MessageStyleExclamation;
constexpr unsigned kWarningOk = MessageStyleOk | MessageStyleExclamation;

// The object's type is read from its "isA" property as text, so a rule can be tied to a type by
// that type's name.
bool isType(ObjectInstance* object, const char* type) {
    return yxNamesEqual(toStringView(object->getProperty("isA")), type);
}

// Dialog names must differ in their first 8 characters, ignoring case; a shorter name clashes
// only when the two are equal as a whole.
bool dialogNamesClash(const std::string& a, const std::string& b) {
    // For example "CustomerList" and "customerEdit" both cut to the same 8 letters and clash,
    // while "Order" and "Orders" differ in length (5 and 6) and do not.
    std::string first = a.substr(0, 8);
    std::string second = b.substr(0, 8);
    // The lengths are compared first because the prefix test looks at no more than the first
    // text's length; without it "Order" would match "Orders".
    return first.size() == second.size() &&
           yxPrefixEqual(first.c_str(), second.c_str(), first.size(), YxCString::foldCase);
}

// Another object of the same container already has the name: two objects with one path would
// share every link, and renaming one would move the links of both.
bool siblingHasName(ObjectInstance* object, const std::string& name) {
    ObjectContainer* owner = object->owner();
    if (owner == nullptr) {
        return false;
    }
    for (ObjectInstance* sibling : *owner) {
        // The object itself is skipped, so typing its present name again, or changing only its
        // case, is not taken for a clash with itself.
        if (sibling != object && sibling->hasName(name.c_str())) {
            return true;
        }
    }
    return false;
}

// The parent's property that refers to a bar or menu object by its name.
const char* parentReferenceOf(ObjectInstance* object) {
    static const struct {
        const char* type;
        const char* reference;
    } kReferences[] = {
        {"Toolbar", "ToolBarName"},
        {"StatusLine", "StatusLineName"},
        {"Menu", "MenuName"},
    };
    // A null answer means that no parent property refers to this type by name; storeName tests for
    // it before it touches the parent.
    for (const auto& row : kReferences) {
        if (isType(object, row.type)) {
            return row.reference;
        }
    }
    return nullptr;
}

std::string capitalisedKey(std::string key) {
    // Gives one spelling for the key in the accelerator text: "DELETE" becomes "Delete" and "f5"
    // becomes "F5". The casts to unsigned char are needed because tolower and toupper are
    // undefined for negative char values.
    for (char& c : key)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    if (!key.empty())
        key[0] = char(std::toupper(static_cast<unsigned char>(key[0])));
    return key;
}

}  // namespace

// All checks run before the first store, so a refusal at any of them leaves the name, the links
// and the parent as they were. Each refusal answers the old name for the row to show again.
StoreResult PropertyValueAccessor::storeName(const std::string& text, int& change) {
    // Read before the store because it is needed afterwards too, to tell whether the parent
    // referred to this object.
    const std::string oldName = value(0);
    MessageOwner owner = host_.ownerWindow();
    if (!checkIdentifier(owner, text.c_str())) {
        return oldName;
    }
    ObjectInstance* object = host_.shownObject();
    // Without a shown object there are no siblings, links or parent to look after, so only the
    // value is stored.
    if (object == nullptr) {
        setValue(0, text);
        return std::nullopt;
    }
    ObjectInstance* root = host_.projectRoot();
    // Renaming the application is allowed, but only after the user has confirmed it; Cancel counts
    // as a refusal.
    if (isType(object, "Application") &&
        messageBoxById(owner, msgPropApplicationRename, kMessageCaption, kWarningOkCancel) ==
            MessageButtonCancel) {
        return oldName;
    }
    if (isType(object, "Dialog") && root != nullptr) {
        // The search covers all dialogs of the project's "Dialogs" container, not just the
        // siblings that siblingHasName looks at.
        for (ObjectInstance* dialog : *root->container("Dialogs")) {
            if (dialog != object &&
                dialogNamesClash(text, toStdString(dialog->getProperty("Name")))) {
                messageBoxById(owner, msgPropDialogNameClash, kMessageCaption, kWarningOk);
                return oldName;
            }
        }
    }
    if (siblingHasName(object, text)) {
        messageBoxById(owner, msgPropSiblingNameClash, kMessageCaption, kWarningOk);
        return oldName;
    }
    // The old path has to be taken before the store, since path() afterwards gives the new one and
    // renameLinks needs both.
    YxCString oldPath = object->path();
    setValue(0, text);
    if (root != nullptr) {
        root->renameLinks(oldPath.data(), object->path().data());
    }
    ObjectInstance* parent = object->parentObject();
    const char* reference = parentReferenceOf(object);
    // The parent follows only if it named this very object: with a toolbar renamed from "MainBar"
    // to "TopBar", a ToolBarName of "MainBar" becomes "TopBar", while one that names another bar
    // stays.
    if (parent != nullptr && reference != nullptr &&
        yxNamesEqual(toStringView(parent->getProperty(reference)), oldName)) {
        parent->setProperty(reference, toYxCString(text));
    }
    change = 1;
    return std::nullopt;
}

// The old text is saved first because the host is told after the store, and by then the property
// holds only the new one.
StoreResult PropertyValueAccessor::storeControlText(const std::string& text) {
    const std::string oldText = value(0);
    setValue(0, text);
    if (ObjectInstance* object = host_.shownObject()) {
        host_.designTextChanged(object, oldText);
    }
    return std::nullopt;
}

StoreResult PropertyValueAccessor::storeModuleName(const std::string& text) {
    ObjectInstance* object = host_.shownObject();
    // Other properties of the same kind take the text as it is; the file handling below is for
    // "ModuleName" alone.
    if (object == nullptr || !yxNamesEqual(name(), "ModuleName")) {
        setValue(0, text);
        return std::nullopt;
    }
    const std::string oldValue = value(0);
    MessageOwner owner = host_.ownerWindow();
    // The module name becomes a file name: only an identifier (or empty, for the default).
    if (!text.empty() && !checkIdentifier(owner, text.c_str())) {
        return oldValue;
    }
    PropertyFileSystem& files = host_.files();
    // Must run before the store: sourceFileNameOf reads ModuleName from the object, so here it
    // still gives the file of the module name being replaced.
    std::string source = sourceFileNameOf(object, host_.projectRoot(), host_.sourceExtension());
    if (!source.empty() && files.exists(source)) {
        int answer = messageBoxById(owner, msgPropModuleRename, kMessageCaption,
                                    MessageStyleYesNoCancel | MessageStyleExclamation);
        // Cancel refuses the new name and Yes copies the files before the store; any other answer
        // stores the name without copying.
        if (answer == MessageButtonCancel) {
            return oldValue;
        }
        if (answer == MessageButtonYes) {
            // Without its backup the protect-block code would be lost: a failed copy refuses.
            if (!files.copy(backupNameOf(source), source, owner)) {
                return oldValue;
            }
            std::string header = headerNameOf(source);
            // A header that does not exist is no failure; only a copy that was tried and failed
            // refuses the name.
            if (files.exists(header) && !files.copy(backupNameOf(header), header, owner)) {
                return oldValue;
            }
        }
    }
    setValue(0, text);
    return std::nullopt;
}

// The reverse of targetDisplay: "Main (w)" is cut to "Main", looked up in "Windows", and the link
// made for its path is stored. A text without a known ending, or a name not found, stores an empty
// link.
void PropertyValueAccessor::storeLink(const std::string& text) {
    auto endsWith = [&](const char* tail) {
        // The size test comes first because size() - 4 would wrap round for a shorter text.
        return text.size() >= 4 && text.compare(text.size() - 4, 4, tail) == 0;
    };
    const char* containerName = endsWith(" (w)")   ? "Windows"
                                : endsWith(" (d)") ? "Dialogs"
                                                   : nullptr;
    ObjectInstance* root = host_.projectRoot();
    std::string link;
    if (containerName != nullptr && root != nullptr) {
        std::string target = text.substr(0, text.size() - 4);
        for (ObjectInstance* object : *root->container(containerName)) {
            if (object->hasName(target.c_str())) {
                link = toStdString(root->addLink(object->path().data()));
                break;
            }
        }
    }
    setValue(0, link);
}

// The value is stored first, so that the properties read back from the object below already
// include it, whichever accelerator row was edited.
void PropertyValueAccessor::storeAccelerator(const std::string& text) {
    setValue(0, text);
    ObjectInstance* object = host_.shownObject();
    if (object == nullptr) {
        return;
    }
    // Clearing the key clears the type and the text with it, as neither means anything without a
    // key.
    if (yxNamesEqual(name(), "AccelKey") && text.empty()) {
        object->setProperty("AccelType", "");
        object->setProperty("AccelText", "");
    } else {
        std::string key = capitalisedKey(toStdString(object->getProperty("AccelKey")));
        std::string type = toStdString(object->getProperty("AccelType"));
        // The text uses the short form: key "a" with type "Control" gives "Ctrl+A". Type "None"
        // counts as no type and leaves the key alone.
        if (yxNamesEqual(type, "Control")) {
            type = "Ctrl";
        } else if (yxNamesEqual(type, "None")) {
            type.clear();
        }
        object->setProperty("AccelText", toYxCString(type.empty() ? key : type + "+" + key));
    }
    // The store may have changed the values of other accelerator rows, so repainting this row
    // alone would leave old texts on the grid.
    if (PropertySheet* sheet = host_.sheet()) {
        sheet->invalidateGrid();
    }
}

StoreResult PropertyValueAccessor::storeEvent(const std::string& text, bool& notify) {
    PropertySheet* sheet = host_.sheet();
    int code = host_.eventActionCode(text);
    // The row's button shows only where a dialog answers it.
    const int button = host_.ellipsisLauncher(PropertyDefinition::kEventKind) != nullptr &&
                               host_.hasEventSetUp(code)
                           ? 1
                           : 0;
    // A response without a target needs no further dialog: the button goes and the text is stored
    // at once.
    if (!eventCodeHasTarget(code)) {
        if (sheet != nullptr)
            sheet->showEllipsis(0);
        setValue(0, text);
        return std::nullopt;
    }
    if (sheet != nullptr)
        sheet->showEllipsis(button);
    // Both the whole value list and the display text are saved before the store, because format()
    // reads the values that are about to be overwritten.
    const PropertyValues oldValues = property_->values();
    const std::string oldDisplay = format();
    setValue(0, text);
    // Value 1 is emptied so that anything found there after editEventResponse must be a target
    // chosen now and not one left from the former response.
    setValue(1, std::string());
    // Code 10 is accepted with its target still empty, without opening the editor.
    if (code == 10) {
        return std::nullopt;
    }
    host_.editEventResponse(*this);
    if (!value(1).empty()) {
        return std::nullopt;
    }
    // No target chosen: the response as it was comes back, nothing is marked changed.
    property_->clearValues();
    for (const YxCString& old : oldValues) {
        property_->appendValue(old);
    }
    // The row keeps at least one value, even if the list was empty before.
    if (property_->valueCount() == 0) {
        property_->appendValue(YxCString());
    }
    if (sheet != nullptr) {
        // The button was set for the refused response above, so it is worked out again from the
        // restored one, this time with eventCodeShowsEllipsis as a further condition.
        const int oldCode = host_.eventActionCode(value(0));
        const bool oldButton = eventCodeShowsEllipsis(oldCode) && host_.hasEventSetUp(oldCode) &&
                               host_.ellipsisLauncher(PropertyDefinition::kEventKind) != nullptr;
        sheet->showEllipsis(oldButton ? 1 : 0);
        sheet->refreshRow(*this);
    }
    notify = false;
    return oldDisplay;
}
