// Win32 build: the string tables of the program and of resource libraries.
#include <windows.h>

#include <vector>

#include "ui/messages/platform_hooks.h"
#include "ui/messages/string_table.h"

namespace {

// An entry holds at most 65535 characters; the buffer grows up to room for that.
constexpr int kFirstBufferSize = 256;
constexpr int kLastBufferSize = 65536;

}  // namespace

bool loadStringResource(void* module, unsigned stringId, std::string& text) {
    HINSTANCE instance = module ? static_cast<HINSTANCE>(module) : GetModuleHandleA(nullptr);
    std::vector<char> buffer;
    for (int size = kFirstBufferSize; size <= kLastBufferSize; size *= 2) {
        buffer.assign(static_cast<size_t>(size), '\0');
        const int length = LoadStringA(instance, stringId, buffer.data(), size);
        if (length <= 0) {
            return false;
        }
        // A full buffer may have cut the entry: try again with more room.
        if (length < size - 1 || size == kLastBufferSize) {
            text.assign(buffer.data(), static_cast<size_t>(length));
            return true;
        }
    }
    return false;
}

bool platformLoadString(unsigned stringId, std::string& text) {
    return loadStringResource(nullptr, stringId, text);
}
