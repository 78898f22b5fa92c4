// String-table ids of the messages the shell's dialogs show. The script
// resources/strings/shell_dialogs.rc holds the texts of the ids marked "here"; the directory
// messages of Options Setup stand in the shell's own script, which start-up shares.
#ifndef VELSANT_SHELL_DIALOGS_SHELL_DIALOG_MESSAGE_IDS_H
#define VELSANT_SHELL_DIALOGS_SHELL_DIALOG_MESSAGE_IDS_H

// "Object library directory does not exist"
#define msgDialogLibraryDirMissing 104
// "Backup files directory does not exist"
#define msgDialogBackupDirMissing 105
// "You do not have write access to the Object Library directory: %s."
#define msgDialogLibraryDirReadOnly 269
// "You do not have write access to the backup directory: %s."
#define msgDialogBackupDirReadOnly 270

// here: an empty field of Tool Setup.
#define msgFieldRequiresInput 253
// here: a tool's menu text holding the separator of menu text and command.
#define msgToolMenuTextHoldsSeparator 278
// here: Options Setup could not write the options file.
#define msgOptionsFileNotWritten 284

#endif
