// What the project tree shows of an object tree, apart from windows: the root entry, the named
// containers under an object, the objects under a container, their labels, kinds and images,
// whether an unopened entry can open, and which Edit commands an entry allows. Entries point
// into the project without owning it.
#pragma once

#include <string>
#include <vector>

class ContainerDefinition;
class ObjectContainer;
class ObjectDefinition;
class ObjectInstance;

enum ProjectEntryKind {
    kEntryRoot = 0,
    kEntryContainer = 1,
    kEntryWindow = 2,
    kEntryDialog = 3,
    kEntryOther = 4,
};

// Slots of the tree's image list, filled with the bitmaps 602 to 606 in this order.
enum ProjectEntryImage {
    kImageClosedFolder = 0,
    kImageOpenFolder = 1,
    kImageWindow = 2,
    kImageDialog = 3,
    kImageObject = 4,
    kImageNone = -1,
};

struct ProjectEntry {
    int kind = kEntryOther;
    std::string label;
    // The object shown; for a container entry, the object that owns the container.
    ObjectInstance* object = nullptr;
    // A container entry's container; an object entry's holding container; null for the root.
    ObjectContainer* container = nullptr;
    const ObjectDefinition* definition = nullptr;
    const ContainerDefinition* containerDefinition = nullptr;
    int image = kImageObject;
    int secondImage = kImageNone;
};

// The entry kind of an object type name (program-wide case mode): Window, Dialog or other.
int entryKindOfType(const char* typeName);
int imageOfKind(int kind);

// The root entry; false (and no entry) when the root's type has no definition.
bool makeRootEntry(ObjectInstance* root, ProjectEntry& entry);
// The containers under the root: every container of its type, hidden ones included, created
// when missing.
std::vector<ProjectEntry> rootContainerEntries(const ProjectEntry& root);
// What opening an entry shows: a container's objects in order; an object's visible containers
// (created when missing); nothing for an object whose type has no definition.
std::vector<ProjectEntry> childEntries(const ProjectEntry& entry);
// Whether an entry not yet opened can open: a container with objects, an object whose type has
// a visible container.
bool entryMayHaveChildren(const ProjectEntry& entry);

// Whether the object may go into a container of that definition (its type is one the
// definition allows, program-wide case mode).
bool containerAccepts(const ContainerDefinition* definition, ObjectInstance* object);

// The main window's Edit commands while the entry is current (null: none is current).
struct EditCommandState {
    int command;
    bool enabled;
};
constexpr int kCommandUndo = 617;
constexpr int kCommandCut = 595;
constexpr int kCommandCopy = 596;
constexpr int kCommandPaste = 597;
constexpr int kCommandDelete = 598;
// clipboard: the object last cut or copied in the Project Manager, or null.
std::vector<EditCommandState> editCommandStates(const ProjectEntry* entry,
                                                ObjectInstance* clipboard);
