// Native build: no screen and no string table. Messages go to standard error so that a tool or
// a test that did not install a recorder still shows what it reported.
#include <cstdio>

#include "ui/platform_defaults.h"

int platformShowMessage(const MessageRequest& request) {
    std::fprintf(stderr, "%s [%u]: %s\n", request.caption.c_str(), request.stringId,
                 request.text.c_str());
    return MessageButtonOk;
}

bool platformLoadString(unsigned, char* buffer, int size) {
    if (size > 0) {
        buffer[0] = '\0';
    }
    return false;
}

void platformSetCursor(bool) {}
