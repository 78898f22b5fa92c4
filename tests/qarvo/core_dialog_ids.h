// Ids of the dialog templates of the framework's dialog tests (included by the .rc and the C++).
#pragma once

#define TEST_DIALOG_EVERY_CONTROL 700
#define TEST_STATIC 701
#define TEST_EDIT_NAME 702
#define TEST_EDIT_CODE 703
#define TEST_EDIT_NOTES 704
#define TEST_CHECK 705
#define TEST_GROUP 706
#define TEST_RADIO_ONE 707
#define TEST_RADIO_TWO 708
#define TEST_LIST 709
#define TEST_COMBO 710
#define TEST_SCROLL 711
#define TEST_NEST 712
#define TEST_QUIT 713
