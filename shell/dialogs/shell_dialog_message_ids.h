// String-table ids of the messages the shell's dialogs show. Their string-table script
// (resources/strings/shell_dialogs.rc) and the C++ both include this header.
#ifndef VELSANT_SHELL_DIALOGS_SHELL_DIALOG_MESSAGE_IDS_H
#define VELSANT_SHELL_DIALOGS_SHELL_DIALOG_MESSAGE_IDS_H

// Options Setup: the object library and backup directories.
#define msgDialogLibraryDirMissing 104
#define msgDialogBackupDirMissing 105
#define msgDialogLibraryDirReadOnly 269
#define msgDialogBackupDirReadOnly 270
// The options file could not be written: by Options Setup, or when the program ends.
#define msgOptionsFileNotWritten 293

// Tool Setup: an empty field, and a menu text holding the separator of menu text and command.
#define msgFieldRequiresInput 253
#define msgToolMenuTextHoldsSeparator 278

#endif
