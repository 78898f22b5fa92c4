// String-table ids of the designer program's messages and command descriptions. Their
// string-table script (resources/strings/shell.rc) and the C++ both include this header.
#ifndef VELSANT_SHELL_APP_SHELL_MESSAGE_IDS_H
#define VELSANT_SHELL_APP_SHELL_MESSAGE_IDS_H

#define msgSaveChangedProject 107
#define msgNoStreamableObjects 117
#define msgNoMakeCommand 134
#define msgBackupNotCreated 271
// Ids of this program beside those it shares, from 290 on.
#define msgMemberFunctionNotFound 290
#define msgNameNotUsable 291
#define msgProjectNotSaved 292
// 293, the options file not written, serves Options Setup too: shell_dialog_message_ids.h.

#endif
