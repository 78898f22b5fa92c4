// Native build: no screen. Messages go to standard error so that a tool or a test that did not
// install a recorder still shows what it reported.
#include <cstdio>

#include "ui/messages/platform_hooks.h"

int platformShowMessage(const MessageRequest& request) {
    std::fprintf(stderr, "%s [%u]: %s\n", request.caption.c_str(), request.stringId,
                 request.text.c_str());
    return unattendedAnswer(request.style);
}
