// Runs an arbitrary driver text over a small project. The run reads and writes only inside a
// temporary directory of its own (the working and backup directories), shows nothing, starts no
// program, and must end, never crash.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "generator/library/driver_library.h"
#include "generator/run/generation_run.h"
#include "objects/object_instance.h"
#include "shell/state/program_state.h"
#include "tests/generator/run/project_builder.h"

namespace fs = std::filesystem;

namespace {

struct Sandbox {
    Sandbox() : start(fs::current_path()) {
        char pattern[] = "/tmp/velsant-driver-fuzz-XXXXXX";
        if (!mkdtemp(pattern)) {
            std::abort();
        }
        root = pattern;
        library = (root / "velsant.dlb").string();
        project = demoProject();
        options = systemOptionsWithBackupDir((root / "backup").string());
        fs::create_directories(root / "backup");
    }
    ~Sandbox() {
        std::error_code ignored;
        fs::current_path(start, ignored);
        fs::remove_all(root, ignored);
    }
    // The fuzzer's own directory: its corpus and artifact paths may be relative to it.
    fs::path start;
    fs::path root;
    std::string library;
    std::unique_ptr<ObjectInstance> project;
    std::unique_ptr<ObjectInstance> options;
};

Sandbox& sandbox() {
    static Sandbox box;
    return box;
}

// A library of one member "main.sdv" holding the text; bytes that cannot be stored become blanks.
std::vector<unsigned char> libraryOf(std::string_view text) {
    std::vector<unsigned char> bytes(kDriverLibraryTag,
                                     kDriverLibraryTag + kDriverLibraryTagLength);
    bytes.push_back(1);
    DriverIndexEntry("main.sdv", 0).writeTo(bytes);
    for (char c : text) {
        const uint32_t position = static_cast<uint32_t>(bytes.size());
        unsigned char plain = static_cast<unsigned char>(c);
        if (plain == 255 || scrambleDriverByte(plain, position) == 255) {
            plain = ' ';
        }
        bytes.push_back(scrambleDriverByte(plain, position));
    }
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Devices and kernel files may block or never end when read; the run reads files by name.
    for (const char* device : {"/dev", "/proc", "/sys"}) {
        if (text.find(device) != std::string_view::npos) {
            return 0;
        }
    }
    Sandbox& box = sandbox();
    const std::vector<unsigned char> bytes = libraryOf(text);
    std::FILE* file = std::fopen(box.library.c_str(), "wb");
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() ||
        std::fclose(file) != 0) {
        std::abort();
    }
    std::error_code ignored;
    fs::remove_all(box.root / "work", ignored);
    fs::create_directories(box.root / "work");
    fs::current_path(box.root, ignored);
    workingDirectory = (box.root / "work").string();
    currentProject = box.project.get();
    systemOptions = box.options.get();
    runSourceDriver(nullptr, "main.sdv", box.library);
    fs::current_path(box.start, ignored);
    return 0;
}
