// String-table ids of the messages that the toolkit's common routines show. The string-table
// script resources/strings/ui.rc and the C++ both include this header; macros, because the
// resource compiler reads only the preprocessor's definitions. The texts of 124 ("Unable to
// open file %s") and 125 ("File %s already exists. Replace existing file?") stand in the
// generator's script, whose file copy shows them too.
#ifndef VELSANT_UI_COMMON_UI_MESSAGE_IDS_H
#define VELSANT_UI_COMMON_UI_MESSAGE_IDS_H

#define msgUiUnableToOpenFile 124
#define msgUiReplaceExistingFile 125
#define msgUiInvalidName 257

#endif
