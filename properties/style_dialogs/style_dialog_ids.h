// Ids of the style dialogs' templates, their items and their two messages (included by
// style_dialogs.rc, the string script and the C++). The item ids are the ones the style forms
// of properties/styles name; one id means one style name in every dialog that shows it.
#ifndef VELSANT_PROPERTIES_STYLE_DIALOGS_STYLE_DIALOG_IDS_H
#define VELSANT_PROPERTIES_STYLE_DIALOGS_STYLE_DIALOG_IDS_H

// The templates, by the dialog's resource id.
#define IDD_WINDOW_STYLE 503
#define IDD_BUTTON_STYLE 511
#define IDD_EDIT_STYLE 512
#define IDD_COMBO_BOX_STYLE 513
#define IDD_LIST_BOX_STYLE 514
#define IDD_STATIC_STYLE 516
#define IDD_SCROLL_BAR_STYLE 517
#define IDD_CHECK_BOX_STYLE 518
#define IDD_RADIO_BUTTON_STYLE 519
#define IDD_GROUP_BOX_STYLE 520
#define IDD_FRAME_STYLE 521
#define IDD_ICON_STYLE 522
#define IDD_PANE_STYLE 554
#define IDD_CHECK_BOX_3D_STYLE 562
#define IDD_RADIO_BUTTON_3D_STYLE 563
#define IDD_STATIC_TEXT_3D_STYLE 564
#define IDD_GROUP_BOX_3D_STYLE 565
#define IDD_PANEL_3D_STYLE 566
#define IDD_BITMAP_BUTTON_STYLE 567

// Buttons beyond OK and Cancel.
#define IDC_STYLE_HELP 110
#define IDC_STYLE_DEFAULTS 224

// Lists and fields.
#define IDC_STYLE_TYPE 123  // the Type list (window type, button or list box kind, format type)
#define IDC_WINDOW_BORDER 124
#define IDC_EDIT_PICTURE 172
#define IDC_EDIT_PICTURE_LABEL 286
#define IDC_EDIT_JUSTIFICATION 287  // the justification group's box
#define IDC_EDIT_COMPLETE 173
#define IDC_EDIT_STRIP_LITERALS 174
#define IDC_EDIT_GUIDES 175
#define IDC_PANEL_BEVEL 390
#define IDC_PANEL_BORDER 391

// Check boxes shared by many dialogs.
#define IDC_STYLE_BORDER 124
#define IDC_STYLE_VSCROLL 130
#define IDC_STYLE_HSCROLL 131
#define IDC_STYLE_VISIBLE 166
#define IDC_STYLE_TABSTOP 167
#define IDC_STYLE_GROUP 168
#define IDC_STYLE_DISABLED 169

// The window dialog's frame boxes.
#define IDC_WINDOW_CAPTION 126
#define IDC_WINDOW_MAXIMIZE 127
#define IDC_WINDOW_MINIMIZE 128
#define IDC_WINDOW_SYSMENU 129

// Position, justification and left-text buttons (176 to 179).
#define IDC_STYLE_POSITION_1 176
#define IDC_STYLE_POSITION_2 177
#define IDC_STYLE_POSITION_3 178
#define IDC_STYLE_POSITION_4 179

// The edit dialog's further boxes (179 is Auto HScroll there and in the combo box dialog).
#define IDC_EDIT_AUTO_HSCROLL 179
#define IDC_EDIT_AUTO_VSCROLL 180
#define IDC_EDIT_UPPERCASE 181
#define IDC_EDIT_LOWERCASE 182
#define IDC_EDIT_PASSWORD 183
#define IDC_EDIT_NO_HIDE_SELECTION 184
#define IDC_EDIT_WANT_RETURN 185
#define IDC_EDIT_READ_ONLY 186

// The combo box dialog.
#define IDC_COMBO_SIMPLE 187
#define IDC_COMBO_DROPDOWN 188
#define IDC_COMBO_DROPDOWN_LIST 189
#define IDC_COMBO_SORTED 190
#define IDC_COMBO_DISABLE_NO_SCROLL 191

// The list box and static dialogs.
#define IDC_LIST_DISABLE_NO_SCROLL 193
#define IDC_LIST_USE_TABSTOPS 194
#define IDC_STATIC_NO_PREFIX 196
#define IDC_STATIC_NO_WRAP 197

// Colours (frame, 3-D group box and panel).
#define IDC_COLOUR_WHITE 201
#define IDC_COLOUR_GRAY 202
#define IDC_COLOUR_BLACK 203

// The 3-D dialogs' looks and shading.
#define IDC_LOOK_1 330
#define IDC_LOOK_2 331
#define IDC_INNER_INSET 332
#define IDC_INNER_RAISED 333
#define IDC_MARK_CROSS 340
#define IDC_MARK_CHECK 341
#define IDC_SHADING_NONE 371
#define IDC_SHADING_INSET 372
#define IDC_SHADING_RAISED 373
#define IDC_SHADING_INSET_HEAVY 374
#define IDC_SHADING_RAISED_HEAVY 375

// The bitmap button dialog.
#define IDC_BITMAP_ONE_STATE 400
#define IDC_BITMAP_TWO_STATE 401
#define IDC_BITMAP_FOCUS 411
#define IDC_BITMAP_TEXT_FOCUS 412
#define IDC_BITMAPS_OFF 420
#define IDC_BITMAPS_OFF_DEPRESSED 421
#define IDC_BITMAPS_OFF_ON 422
#define IDC_BITMAPS_ALL 423
#define IDC_BITMAP_SYNTHESIS 431

// Messages of the Edit Style dialog's picture check.
#define msgStyleInvalidPicture 132
#define msgStyleMissingPicture 133

#endif
