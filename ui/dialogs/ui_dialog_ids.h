// Ids of the toolkit's dialog templates and their items (included by ui_dialogs.rc and the C++).
#ifndef VELSANT_UI_DIALOGS_UI_DIALOG_IDS_H
#define VELSANT_UI_DIALOGS_UI_DIALOG_IDS_H

// The Help button of every dialog template.
#define IDC_DIALOG_HELP 110

// "User Input": a prompt and a one-line answer.
#define IDD_USER_INPUT 523
#define IDC_PROMPT_TEXT 118
#define IDC_PROMPT_EDIT 171

// "Selection Dialog": one entry chosen from a sorted list.
#define IDD_SELECTION 578
#define IDC_SELECTION_LIST 148

#endif
