// Resource ids of the Project Manager: its texts in the string table
// (resources/strings/project_manager.rc) and its menus (project_manager.rc). Macros, because the resource compiler reads only the
// preprocessor's definitions.
#ifndef VELSANT_SHELL_PROJECT_MANAGER_IDS_H
#define VELSANT_SHELL_PROJECT_MANAGER_IDS_H

#define strProjectManagerCaption 2260

// The tree's pop-up menus (project_manager.rc).
#define menuObjectEntryPopup 502
#define menuContainerEntryPopup 2261

// The bitmaps of the tree's entries, in the order of the image list's slots.
#define bmpClosedFolder 602
#define bmpOpenFolder 603
#define bmpWindowEntry 604
#define bmpDialogEntry 605
#define bmpObjectEntry 606

#endif
