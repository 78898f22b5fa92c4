// helpbuild: builds the help archive from a folder of page sources.
//   helpbuild <source-folder> <archive.qvh>
// Every *.hlp file of the folder is one page; pictures are .bmp files of the same folder, named by
// their file name alone. On any error the tool names the file and writes no archive.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "help/builder/help_archive_writer.h"

namespace fs = std::filesystem;

namespace {

bool readFile(const fs::path& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    bytes = text.str();
    return !in.bad();
}

// Writes beside the target and renames it into place only when every byte and the close succeeded.
bool writeArchive(const fs::path& target, const std::vector<unsigned char>& bytes) {
    fs::path temporary = target;
    temporary += ".new";
    std::FILE* file = std::fopen(temporary.string().c_str(), "wb");
    if (!file) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = std::fclose(file) == 0 && ok;
    std::error_code error;
    if (ok) fs::rename(temporary, target, error);
    if (!ok || error) {
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: helpbuild <source-folder> <archive.qvh>\n";
        return 2;
    }
    fs::path folder = argv[1];
    std::vector<fs::path> sources;
    std::error_code listError;
    for (const auto& entry : fs::directory_iterator(folder, listError))
        if (entry.is_regular_file() && entry.path().extension() == ".hlp") sources.push_back(entry.path());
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
        if (!readFile(source, text)) {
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
        if (!readFile(folder / name, data)) return false;
        bytes.assign(data.begin(), data.end());
        return true;
    };
    std::vector<unsigned char> archive;
    if (!writeHelpArchive(pages, loadPicture, archive, error)) {
        std::cerr << "helpbuild: " << error << "\n";
        return 1;
    }
    if (!writeArchive(argv[2], archive)) {
        std::cerr << "helpbuild: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
