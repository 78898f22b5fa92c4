// rcidcheck <preprocessed script> <stamp file>
// Stops the build when a resource script defines a resource id or a string id twice, naming
// both places; otherwise touches the stamp file.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/rcids/rc_ids.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: rcidcheck <preprocessed script> <stamp file>\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "rcidcheck: cannot open " << argv[1] << "\n";
        return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const rcids::ScanResult scan = rcids::scanScript(text.str());
    std::vector<std::string> faults = scan.errors;
    for (const std::string& duplicate : rcids::findDuplicates(scan.definitions)) faults.push_back(duplicate);
    for (const std::string& fault : faults) std::cerr << fault << "\n";
    if (!faults.empty()) return 1;
    std::FILE* stamp = std::fopen(argv[2], "wb");
    bool written = stamp && std::fputs("checked\n", stamp) != EOF;
    if (stamp && std::fclose(stamp) != 0) written = false;
    if (!written) {
        std::cerr << "rcidcheck: cannot write " << argv[2] << "\n";
        return 2;
    }
    return 0;
}
