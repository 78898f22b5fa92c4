// Ids of the shell's dialog templates and their items (included by shell_dialogs.rc and the
// C++): the About box, Custom Tools Setup with its Tool Setup, and Options Setup.
#ifndef VELSANT_SHELL_DIALOGS_SHELL_DIALOG_IDS_H
#define VELSANT_SHELL_DIALOGS_SHELL_DIALOG_IDS_H

// The program icon shown in the About box (an icon resource of the program).
#define IDI_SHELL_PROGRAM 558

// About box: the program's name, icon, version and OK.
#define IDD_ABOUT 505
#define IDC_ABOUT_PRODUCT 298

// "Custom Tools Setup ": the tools list with Add, Change and Delete.
#define IDD_CUSTOM_TOOLS_SETUP 507
#define IDC_TOOLS_ADD 145
#define IDC_TOOLS_CHANGE 146
#define IDC_TOOLS_DELETE 147
#define IDC_TOOLS_LIST 148

// "Tool Setup": one tool's menu text and command line.
#define IDD_TOOL_SETUP 509
#define IDC_TOOL_MENU_TEXT 117
#define IDC_TOOL_BROWSE 138
#define IDC_TOOL_COMMAND 149

// "Options Setup": directories, command lines, author data, two flags and the source editor.
#define IDD_OPTIONS_SETUP 510
#define IDC_OPTIONS_EDITOR_LABEL 118
#define IDC_OPTIONS_EDITOR_TYPE 123
#define IDC_OPTIONS_COMMON_DIR 151
#define IDC_OPTIONS_BACKUP_DIR 152
#define IDC_OPTIONS_TEXT_EDITOR 153
#define IDC_OPTIONS_MAKE_COMMAND 154
#define IDC_OPTIONS_PROGRAMMER 155
#define IDC_OPTIONS_COMPANY 156
#define IDC_OPTIONS_USE_DEBUG 163
#define IDC_OPTIONS_BACKUPS 325
#define IDC_OPTIONS_RUN_APP_COMMAND 327
#define IDC_OPTIONS_RUN_APPLET_COMMAND 328

#endif
