// Resource ids of the Object Manager: its texts in the string table
// (resources/strings/properties.rc) and the grid's pop-up menu (object_manager.rc). Both scripts
// and the C++ include this header; macros, because the resource compiler reads only the
// preprocessor's definitions.
#ifndef VELSANT_PROPERTIES_MANAGER_OBJECT_MANAGER_IDS_H
#define VELSANT_PROPERTIES_MANAGER_OBJECT_MANAGER_IDS_H

#define strObjectManagerCaption 2210
#define strObjectManagerTypedCaption 2211
#define strNoPropertySelected 2212
#define strPropertiesPage 2213
#define strEventsPage 2214
#define strSelectFileTitle 2215
#define strSelectWindowTitle 2216
#define strSelectDialogTitle 2217
#define strSelectMenuTitle 2218

#define menuPropertyGridPopup 2230

// Commands of the grid's pop-up menu.
#define cmdObjectManagerFont 621
#define cmdObjectManagerHelp 110

#endif
