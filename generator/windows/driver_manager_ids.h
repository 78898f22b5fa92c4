// Resource ids of the source driver manager's dialogs (driver_manager.rc and the C++ include
// this header).
#pragma once

#define IDD_SOURCE_DRIVER_SETUP 536
#define IDD_SOURCE_DRIVER_RECORD 538
#define IDD_SELECT_SOURCE_DRIVERS 537
#define IDC_DRIVER_DIRECTORY 111
#define IDC_DRIVER_SPECIFICATION 205
#define IDC_DRIVER_LIST 148
#define IDC_DRIVER_EDIT 153
#define IDC_DRIVER_DELETE 147
#define IDC_DRIVER_SETUP 213
#define IDC_DRIVER_HELP 110
#define IDC_DRIVER_NAME 117
#define IDC_DRIVER_DESCRIPTION 204
#define IDC_DRIVER_COMMENT 225
