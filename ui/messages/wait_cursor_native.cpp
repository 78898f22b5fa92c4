// Native build: no cursor to show.
#include "ui/messages/platform_hooks.h"

void platformSetCursor(bool) {}
