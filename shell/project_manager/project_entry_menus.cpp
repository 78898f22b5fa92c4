/*
 * Decides which pop-up commands an entry offers from its kind, its definition and the clipboard,
 * without touching a menu itself. Container entries get one list and all other kinds a second;
 * within a list the commands and their order are fixed and just the flags vary.
 */
#include "shell/project_manager/project_entry_menus.h"

#include "objects/object_definition.h"

namespace {

// Import reads an object file of the container's first type: that type needs a file extension.
bool canImportInto(const ContainerDefinition* definition) {
    // Also guards the [0] below, which needs at least one type.
    if (definition == nullptr || definition->objectTypes().empty())
        return false;
    const ObjectDefinition* first = findObjectDefinition(definition->objectTypes()[0].data());
    return first != nullptr && first->fileExtension().length() > 0;
}

}  // namespace

std::vector<MenuItemState> entryMenuStates(const ProjectEntry& entry, ObjectInstance* clipboard) {
    if (entry.kind == kEntryContainer) {
        const ContainerDefinition* container = entry.containerDefinition;
        return {{kCommandNewObject, container != nullptr && !container->objectTypes().empty()},
                {kCommandImport, canImportInto(container)},
                {kCommandPaste, containerAccepts(container, clipboard)},
                {kCommandFont, true},
                {kCommandHelp, true}};
    }
    const ObjectDefinition* definition = entry.definition;
    // The project's own entry gets Cut, Copy and Delete greyed.
    const bool editable = entry.kind != kEntryRoot;
    // An entry without a definition has Design, Test, Add to Library and Save As File greyed and
    // keeps the rest of its menu. A dialog entry whose definition has no file extension still
    // offers Edit Source, since that goes by kind alone.
    const bool storable = definition != nullptr && definition->fileExtension().length() > 0;
    const bool hasSource =
        entry.kind == kEntryRoot || entry.kind == kEntryWindow || entry.kind == kEntryDialog;
    return {{kCommandCut, editable},
            {kCommandCopy, editable},
            {kCommandDelete, editable},
            {kCommandDesign, definition != nullptr && definition->designAction() != nullptr},
            {kCommandTestInterface, definition != nullptr && definition->testAction() != nullptr},
            {kCommandEditSource, hasSource},
            {kCommandAddToLibrary, storable},
            {kCommandSaveAsFile, storable},
            {kCommandProperties, true},
            {kCommandEvents, true},
            {kCommandFont, true},
            {kCommandHelp, true}};
}
