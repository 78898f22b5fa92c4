// Resource ids of the help viewer, shared by its resource script and its code.
#pragma once

#define IDD_HELP_SEARCH 2000
#define IDC_HELP_SEARCH_TEXT 40
#define IDC_HELP_SEARCH_LIST 22
#define IDC_HELP_SEARCH_SHOW_ALL 23
#define IDC_HELP_HAND_CURSOR 1234
