// String-table ids of the source editor's messages. Their string-table script
// (resources/strings/editor.rc) and the C++ both include this header.
#ifndef VELSANT_UI_EDITOR_EDITOR_MESSAGE_IDS_H
#define VELSANT_UI_EDITOR_EDITOR_MESSAGE_IDS_H

#define msgEditorTextChanged 265

#endif
