// A plain frame window the program carries for applications to open; the main routine deletes
// it at the end of a run when one was made.
#pragma once

#include "qarvo/windows/qarvo_frame.h"

class TestFrame : public QarvoFrame {
public:
    // An overlapped window at the system's default placement, shown at once.
    TestFrame();
};
