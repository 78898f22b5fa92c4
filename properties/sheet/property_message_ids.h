// String-table ids of the messages of the Object Manager's value rules. The string-table script
// resources/strings/properties.rc and the C++ both include this header; macros, because the
// resource compiler reads only the preprocessor's definitions.
#ifndef VELSANT_PROPERTIES_SHEET_PROPERTY_MESSAGE_IDS_H
#define VELSANT_PROPERTIES_SHEET_PROPERTY_MESSAGE_IDS_H

#define msgPropDialogNameClash 267
#define msgPropApplicationRename 273
#define msgPropModuleRename 277
#define msgPropSiblingNameClash 2201
#define msgPropInvalidNumber 2202

#endif
