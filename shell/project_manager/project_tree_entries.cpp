/*
 * Turns the object tree into plain entries, one level at a time. makeRootEntry gives the top and
 * rootContainerEntries its containers; from there childEntries alternates, an object yielding
 * containers and a container yielding objects. entryMayHaveChildren answers for an entry before
 * childEntries is run on it, so both must keep to the same rules. Entries hold raw pointers and
 * must not be used after the objects, containers or definitions they point to are gone.
 */
#include "shell/project_manager/project_tree_entries.h"

#include "foundation/yxcompare.h"
#include "foundation/yxconvert.h"
#include "objects/object_container.h"
#include "objects/object_definition.h"
#include "objects/object_instance.h"

namespace {

std::string typeOf(ObjectInstance* object) {
    return toStdString(object->getProperty("isA"));
}

// The owner's object must not be null. The entry keeps the owner's object and definition beside
// its own container, so code that reads those two has to look at the kind first.
ProjectEntry containerEntry(const ProjectEntry& owner, const ContainerDefinition* definition) {
    ProjectEntry entry;
    entry.kind = kEntryContainer;
    entry.label = toStdString(definition->name());
    entry.object = owner.object;
    entry.container = owner.object->container(definition->name().data());
    entry.definition = owner.definition;
    entry.containerDefinition = definition;
    entry.image = kImageClosedFolder;
    entry.secondImage = kImageOpenFolder;
    return entry;
}

// A type without a definition still gets an entry; its null definition makes it a leaf in
// childEntries.
ProjectEntry objectEntry(ObjectInstance* object, ObjectContainer* holder) {
    ProjectEntry entry;
    const std::string type = typeOf(object);
    entry.kind = entryKindOfType(type.c_str());
    entry.label = toStdString(object->getProperty("Name"));
    entry.object = object;
    entry.container = holder;
    entry.definition = findObjectDefinition(type.c_str());
    entry.image = imageOfKind(entry.kind);
    return entry;
}

}  // namespace

int entryKindOfType(const char* typeName) {
    if (yxNamesEqual(typeName, "Dialog"))
        return kEntryDialog;
    if (yxNamesEqual(typeName, "Window"))
        return kEntryWindow;
    return kEntryOther;
}

// The root kind has no case and would get the plain object image, which is why makeRootEntry
// passes the kind of the root's type instead.
int imageOfKind(int kind) {
    switch (kind) {
    case kEntryContainer:
        return kImageClosedFolder;
    case kEntryWindow:
        return kImageWindow;
    case kEntryDialog:
        return kImageDialog;
    default:
        return kImageObject;
    }
}

bool makeRootEntry(ObjectInstance* root, ProjectEntry& entry) {
    if (root == nullptr)
        return false;
    const std::string type = typeOf(root);
    const ObjectDefinition* definition = findObjectDefinition(type.c_str());
    if (definition == nullptr)
        return false;
    // Reset only after both checks, so a failed call leaves the caller's entry as it was.
    entry = ProjectEntry();
    entry.kind = kEntryRoot;
    entry.label = toStdString(root->getProperty("Name"));
    entry.object = root;
    entry.definition = definition;
    // The kind stays kEntryRoot while the image follows the type: a root of type "Dialog" shows
    // kImageDialog.
    entry.image = imageOfKind(entryKindOfType(type.c_str()));
    return true;
}

std::vector<ProjectEntry> rootContainerEntries(const ProjectEntry& root) {
    std::vector<ProjectEntry> entries;
    if (root.definition == nullptr)
        return entries;
    // hidden() is not asked here, unlike in childEntries, so the two can give different lists for
    // the same root.
    for (const ContainerDefinition* definition : root.definition->containerDefinitions())
        entries.push_back(containerEntry(root, definition));
    return entries;
}

std::vector<ProjectEntry> childEntries(const ProjectEntry& entry) {
    std::vector<ProjectEntry> entries;
    // The kind is tested before the definition because a container entry carries its owner's
    // definition; without this branch a container would list its owner's containers again, level
    // after level.
    if (entry.kind == kEntryContainer) {
        if (entry.container != nullptr) {
            for (ObjectInstance* object : *entry.container)
                entries.push_back(objectEntry(object, entry.container));
        }
        return entries;
    }
    if (entry.definition == nullptr)
        return entries;
    for (const ContainerDefinition* definition : entry.definition->containerDefinitions()) {
        if (definition->hidden() == 0)
            entries.push_back(containerEntry(entry, definition));
    }
    return entries;
}

bool entryMayHaveChildren(const ProjectEntry& entry) {
    if (entry.kind == kEntryContainer)
        return entry.container != nullptr && entry.container->count() > 0;
    if (entry.definition == nullptr)
        return false;
    for (const ContainerDefinition* definition : entry.definition->containerDefinitions()) {
        // One visible container is enough, even an empty one: the object then opens to show an
        // empty folder.
        if (definition->hidden() == 0)
            return true;
    }
    return false;
}

bool containerAccepts(const ContainerDefinition* definition, ObjectInstance* object) {
    if (definition == nullptr || object == nullptr)
        return false;
    const std::string type = typeOf(object);
    for (const YxCString& allowed : definition->objectTypes()) {
        if (yxNamesEqual(toStringView(allowed), type))
            return true;
    }
    return false;
}

std::vector<EditCommandState> editCommandStates(const ProjectEntry* entry,
                                                ObjectInstance* clipboard) {
    // No current entry gives an empty list, not a list of disabled commands.
    if (entry == nullptr)
        return {};
    // These values suit an ordinary object. Paste needs a container, and a null clipboard is
    // refused by containerAccepts.
    bool cut = true, copy = true, paste = false;
    if (entry->kind == kEntryContainer) {
        cut = copy = false;
        paste = containerAccepts(entry->containerDefinition, clipboard);
    } else if (entry->kind == kEntryRoot) {
        // The root can be copied but neither cut nor deleted.
        cut = false;
    }
    // Delete follows cut, and Undo is off for every entry. A container with an acceptable
    // clipboard object thus enables Paste alone.
    return {{kCommandUndo, false},
            {kCommandCut, cut},
            {kCommandCopy, copy},
            {kCommandDelete, cut},
            {kCommandPaste, paste}};
}
