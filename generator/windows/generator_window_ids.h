// Resource ids of the generator's windows: the progress window and the Generation Options
// dialog (generator_windows.rc and the C++ both include this header).
#pragma once

#define IDD_GENERATE_SOURCE 535
#define IDC_GENERATE_SPINNER 277
#define IDC_GENERATE_FILE 279

#define IDD_GENERATION_OPTIONS 571
#define IDC_GENOPT_COMPLETE 302
#define IDC_GENOPT_INCREMENTAL 303
#define IDC_GENOPT_NONE 304
#define IDC_GENOPT_MODULES_LABEL 305
#define IDC_GENOPT_MODULES 148
#define IDC_GENOPT_APP_HEADER 306
#define IDC_GENOPT_MAKEFILE 161
#define IDC_GENOPT_LINKER_DEF 307
#define IDC_GENOPT_RESOURCE_HEADER 308
#define IDC_GENOPT_RESOURCE_FILE 309
#define IDC_GENOPT_DIALOG_RESOURCES 310
#define IDC_GENOPT_HELP 110
