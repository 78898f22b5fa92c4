// helpbuild: builds the help archive from a folder of page sources.
//   helpbuild <source-folder> <archive.qvh>
// Every *.hlp file of the folder is one page; pictures are .bmp files of the same folder, named by
// their file name alone. On any error the tool names the file and writes no archive.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "foundation/file_io.h"
#include "help/builder/help_archive_writer.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: helpbuild <source-folder> <archive.qvh>\n";
        return 2;
    }
    fs::path folder = argv[1];
    std::vector<fs::path> sources;
    std::error_code listError;
    for (const auto& entry : fs::directory_iterator(folder, listError))
        if (entry.is_regular_file() && entry.path().extension() == ".hlp")
            sources.push_back(entry.path());
    if (listError) {
        std::cerr << "helpbuild: cannot read the folder " << folder << "\n";
        return 1;
    }
    std::sort(sources.begin(), sources.end());

    std::vector<HelpSourcePage> pages;
    std::string error;
    for (const fs::path& source : sources) {
        std::string text;
        HelpSourcePage page;
        if (readWholeFile(source.string(), text) != FileRead::Read) {
            std::cerr << "helpbuild: cannot read " << source.string() << "\n";
            return 1;
        }
        if (!parseHelpSource(text, source.filename().string(), page, error)) {
            std::cerr << "helpbuild: " << error << "\n";
            return 1;
        }
        pages.push_back(std::move(page));
    }
    auto loadPicture = [&](const std::string& name, std::vector<unsigned char>& bytes) {
        // A picture is named by its file name alone, so a source cannot reach outside its folder.
        if (name.find_first_of("/\\:") != std::string::npos || name == "." || name == "..")
            return false;
        std::string data;
        if (readWholeFile((folder / name).string(), data) != FileRead::Read)
            return false;
        bytes.assign(data.begin(), data.end());
        return true;
    };
    std::vector<unsigned char> archive;
    if (!writeHelpArchive(pages, loadPicture, archive, error)) {
        std::cerr << "helpbuild: " << error << "\n";
        return 1;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(archive.data()), archive.size());
    if (!writeFileSafely(argv[2], bytes)) {
        std::cerr << "helpbuild: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
