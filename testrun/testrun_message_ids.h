// String-table ids of the test-run program's own messages, for its string-table script
// (resources/strings/testrun.rc) and its C++.
#ifndef VELSANT_TESTRUN_TESTRUN_MESSAGE_IDS_H
#define VELSANT_TESTRUN_TESTRUN_MESSAGE_IDS_H

#define msgTestProjectUnreadable 108
#define msgNoValidMainWindow 113

#endif
