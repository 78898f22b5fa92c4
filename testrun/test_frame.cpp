/*
 * Creates a captioned overlapped window that its own constructor shows, so callers need no
 * separate show call.
 */
#include "testrun/test_frame.h"

namespace {

constexpr DWORD kTestFrameStyle = 0xCF0000;  // WS_OVERLAPPEDWINDOW
constexpr const char* kTestFrameCaption = "Velsant Test App";

}  // namespace

TestFrame::TestFrame() : QarvoFrame(nullptr, nullptr, kTestFrameStyle, kTestFrameCaption) {
    show(SW_SHOWNORMAL);
}
