/*
 * Gives generator tests their files on disk. A TemporaryDirectory claims a directory of its own
 * and removes it with its contents when it ends, so it must outlive whatever uses paths inside it.
 * packLibrary writes member texts there through writeFile and has DriverLibrary pack them, turning
 * failures into exceptions.
 */
#include "tests/generator/support/fixture_files.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "generator/library/driver_library.h"

namespace {

std::atomic<int> directoryNumber{0};

}  // namespace

TemporaryDirectory::TemporaryDirectory() {
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (;;) {
        path_ = base / ("velsant-gen-" + std::to_string(static_cast<long>(::time(nullptr))) + "-" +
                        std::to_string(directoryNumber++));
        // create_directory answers false when the directory already exists, and the loop then
        // tries the next number.
        if (std::filesystem::create_directory(path_)) {
            break;
        }
    }
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::string readFile(const std::string& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    if (!file.good()) {
        throw std::runtime_error("cannot write " + path);
    }
}

std::string packLibrary(const TemporaryDirectory& directory,
                        const std::map<std::string, std::string>& members) {
    const std::filesystem::path sources = directory.path() / "drivers";
    std::filesystem::create_directories(sources);
    for (const auto& member : members) {
        writeFile((sources / member.first).string(), member.second);
    }
    // The library lies beside "drivers", not in it, so the "*" pattern does not match it.
    const std::string library = directory.file("velsant.dlb");
    std::string problem;
    if (!DriverLibrary::build((sources / "*").string(), library, &problem)) {
        throw std::runtime_error("packing failed: " + problem);
    }
    return library;
}

std::string fixturePath(const std::string& name) {
    return std::string(VELSANT_GENERATOR_FIXTURES) + "/" + name;
}

std::string fixtureText(const std::string& name) {
    return readFile(fixturePath(name));
}
