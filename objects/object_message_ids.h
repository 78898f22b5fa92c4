// String-table ids of the object model's messages. Its string-table script
// (resources/strings/objects.rc) and its C++ both include this header, so each id is written once;
// they are macros because the resource compiler reads only the preprocessor's definitions.
#ifndef VELSANT_OBJECTS_OBJECT_MESSAGE_IDS_H
#define VELSANT_OBJECTS_OBJECT_MESSAGE_IDS_H

#define msgObjectDefinitionsMissing 100
#define msgIncompatibleObjectFile 102
#define msgObjectPathNotFound 112
#define msgInvalidFileType 114
#define msgPreviousVersionFile 115
#define msgCannotOpenStyles 136
#define msgCannotOpenObjectFile 138

#endif
