// Feeds arbitrary bytes to the driver library reader, then reads every member it names line by
// line: it must refuse or read them, never crash or read outside the file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "generator/language/name_compare.h"
#include "generator/library/driver_library.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setNameCompareMode(0);
    DriverLibrary library;
    library.openBytes(std::vector<unsigned char>(data, data + size), "fuzzed.dlb");
    if (!library.isOpen()) {
        return 0;
    }
    std::string line;
    for (size_t entry = 0; entry < library.index().size(); ++entry) {
        library.memberText(entry);
        if (library.seekToMember(library.index()[entry].name) == 0) {
            continue;
        }
        while (library.readLine(line, entry % 2 == 0 ? 0 : 254)) {
        }
    }
    library.seekToMember("no such member");
    return 0;
}
