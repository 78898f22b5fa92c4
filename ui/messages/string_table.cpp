/*
 * Sends each lookup through one shared loader, which replaceHook never leaves null, so stringById
 * calls it unchecked.
 */
#include "ui/messages/string_table.h"

#include "ui/messages/platform_hooks.h"

namespace {

StringLoader currentLoader = platformLoadString;

}  // namespace

StringLoader setStringLoader(StringLoader loader) {
    return replaceHook(currentLoader, loader, platformLoadString);
}

std::string stringById(unsigned stringId) {
    std::string text;
    if (!currentLoader(stringId, text)) {
        return std::string();
    }
    return text;
}
