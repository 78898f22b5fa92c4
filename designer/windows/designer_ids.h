// Resource, command and string ids of the designer windows, shared by designer.rc and the code.
#pragma once

// Commands of the designer frame, its alignment bar and the canvas pop-up menu.
#define IDC_DESIGN_HELP 110
#define IDC_SELECTION_TOOL 300
#define IDC_ALIGN_LEFT 551
#define IDC_ALIGN_RIGHT 552
#define IDC_ALIGN_TOP 553
#define IDC_ALIGN_BOTTOM 554
#define IDC_HORZ_GROW 555
#define IDC_HORZ_SHRINK 556
#define IDC_VERT_GROW 557
#define IDC_VERT_SHRINK 558
#define IDC_COL_SPACE 559
#define IDC_ROW_SPACE 560
#define IDC_VERT_CENTER 561
#define IDC_HORZ_CENTER 562
#define IDC_DESIGN_TEST 565
#define IDC_USER_SPACE 568
#define IDC_GRID_SETTING 570
#define IDC_TAB_ORDER 574
#define IDC_DESIGN_MENU 575
#define IDC_DESIGN_CUT 595
#define IDC_DESIGN_COPY 596
#define IDC_DESIGN_PASTE 597
#define IDC_DESIGN_DELETE 598
#define IDC_DESIGN_UNDO 617
#define IDC_QUICK_TOOL_BUTTONS 626
#define IDC_EDIT_SOURCE 627

// The canvas pop-up menu.
#define IDM_CANVAS_POPUP 501
// The position read-out pane of the frame's status line.
#define IDP_POSITION_READOUT 562
// Images: the alignment bar's strip, the default static icon, the paste cursor.
#define IDB_ALIGNMENT_STRIP 584
#define IDI_STATIC_ICON 598
#define IDCUR_PASTE 586

// Messages.
#define IDS_MDI_CLIENT_REFUSES 272
