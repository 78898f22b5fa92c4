// String-table ids of the messages that the toolkit's common routines show. The string-table
// script resources/strings/ui.rc and the C++ both include this header; macros, because the
// resource compiler reads only the preprocessor's definitions. 124 and 125 are also the
// generator's ids (its file copy shows the same texts); their texts stand in ui.rc only.
#ifndef VELSANT_UI_COMMON_UI_MESSAGE_IDS_H
#define VELSANT_UI_COMMON_UI_MESSAGE_IDS_H

#define msgUiUnableToOpenFile 124
#define msgUiReplaceExistingFile 125
#define msgUiInvalidName 257

#endif
