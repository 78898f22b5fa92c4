// Resource ids of the test-run program's own resources, for its script and its C++.
#ifndef VELSANT_TESTRUN_TESTRUN_RESOURCE_IDS_H
#define VELSANT_TESTRUN_TESTRUN_RESOURCE_IDS_H

#define menuMdiWindow 500
#define cmdMdiCascade 584
#define cmdMdiTile 585
#define cmdMdiArrangeIcons 586

#endif
