// Native build: no string tables.
#include "ui/messages/platform_hooks.h"
#include "ui/messages/string_table.h"

bool loadStringResource(void*, unsigned, std::string&) {
    return false;
}

bool platformLoadString(unsigned, std::string&) {
    return false;
}
