// What the program calls to run a style dialog: the runner the property actions call for the
// style rows (it fits PropertyActionSeams::runStyleDialog), and the owner of every style dialog,
// which the Object Manager sets to its window while it is open.
#pragma once

#include <windows.h>

class ObjectInstance;

// Runs the style dialog of the resource on the object modally over styleDialogOwner(); answers
// 1 after OK (the object holds the new style), 0 after Cancel, for a null object or for a
// resource id that is no style dialog.
int runStyleDialog(int resourceId, ObjectInstance* object);

// The owner window of the style dialogs (null: none).
HWND styleDialogOwner();
void setStyleDialogOwner(HWND owner);
