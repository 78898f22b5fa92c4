// Resource ids of the source editor: its menu bar and the Find and Replace dialogs
// (source_editor.rc and the C++ include this header).
#pragma once

#define IDM_SOURCE_EDITOR 504
#define CMD_EDITOR_NEW 589
#define CMD_EDITOR_OPEN 590
#define CMD_EDITOR_SAVE 591
#define CMD_EDITOR_SAVE_AS 592
#define CMD_EDITOR_EXIT 593
#define CMD_EDITOR_CUT 595
#define CMD_EDITOR_COPY 596
#define CMD_EDITOR_PASTE 597
#define CMD_EDITOR_DELETE 598
#define CMD_EDITOR_UNDO 617
#define CMD_EDITOR_FONT 621
#define CMD_EDITOR_FIND 622
#define CMD_EDITOR_FIND_NEXT 623
#define CMD_EDITOR_REPLACE 624

#define IDD_EDITOR_FIND 575
#define IDD_EDITOR_REPLACE 576
#define IDC_FIND_TEXT 315
#define IDC_FIND_MATCH_CASE 316
#define IDC_REPLACE_TEXT 319
#define IDC_FIND_NEXT 320
#define IDC_REPLACE_ONE 321
#define IDC_REPLACE_ALL 322
