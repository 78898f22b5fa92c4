// rcidcheck <preprocessed script> <stamp file>
// Stops the build when a resource script defines a resource id or a string id twice, naming
// both places; otherwise touches the stamp file.
#include <iostream>
#include <string>

#include "foundation/file_io.h"
#include "tools/rcids/rc_ids.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: rcidcheck <preprocessed script> <stamp file>\n";
        return 2;
    }
    std::string text;
    const FileRead read = readWholeFile(argv[1], text);
    if (read != FileRead::Read) {
        std::cerr << "rcidcheck: " << argv[1] << ": " << describeFileRead(read) << "\n";
        return 2;
    }
    const rcids::ScanResult scan = rcids::scanScript(text);
    std::vector<std::string> faults = scan.errors;
    for (const std::string& duplicate : rcids::findDuplicates(scan.definitions))
        faults.push_back(duplicate);
    for (const std::string& fault : faults)
        std::cerr << fault << "\n";
    if (!faults.empty())
        return 1;
    if (!writeFileSafely(argv[2], "checked\n")) {
        std::cerr << "rcidcheck: cannot write " << argv[2] << "\n";
        return 2;
    }
    return 0;
}
