// Feeds arbitrary bytes to the windows.sty reader and looks the read names up: it must read or
// pass over every line, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "objects/style_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    StyleTable table;
    readStyleDefinitions(text, table);
    // Style texts are made of the same kind of bytes: the first line used as one.
    styleBitsFromText(text.substr(0, text.find('\n')).c_str(), table);
    return 0;
}
