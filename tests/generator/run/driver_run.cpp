/*
 * Sets up and runs a source driver in a temporary directory and gives access to the files it
 * writes. The constructor points the global project, options and working directory at this
 * fixture, the run methods pack the members and start the generator, and the destructor takes the
 * globals back.
 */
#include "tests/generator/run/driver_run.h"

#include <filesystem>

#include "generator/run/generation_run.h"
#include "generator/language/name_compare.h"
#include "shell/state/program_state.h"
#include "objects/object_instance.h"
#include "tests/generator/run/project_builder.h"

DriverRunTest::DriverRunTest()
    : project(demoProject()),
      options(systemOptionsWithBackupDir((dir.path() / "backup").string())),
      previousDirectory_(std::filesystem::current_path().string()) {
    std::filesystem::create_directories(dir.path() / "work");
    std::filesystem::create_directories(dir.path() / "backup");
    workingDirectory = (dir.path() / "work").string();
    currentProject = project.get();
    systemOptions = options.get();
}

DriverRunTest::~DriverRunTest() {
    std::filesystem::current_path(previousDirectory_);
    // The globals point to objects the fixture owns, which are destroyed after this body, so they
    // must be cleared here.
    currentProject = nullptr;
    systemOptions = nullptr;
    workingDirectory.clear();
    setNameCompareMode(1);
}

int DriverRunTest::run(const std::map<std::string, std::string>& members,
                       const std::string& driver) {
    return runLibrary(packLibrary(dir, members), driver);
}

int DriverRunTest::runLibrary(const std::string& libraryPath, const std::string& driver) {
    lastResult = runSourceDriver(nullptr, driver, libraryPath);
    return lastResult;
}

std::string DriverRunTest::output(const std::string& driverText, bool fresh) {
    if (fresh) {
        std::filesystem::remove(work("out.txt"));
    }
    // The first line names the output file, so the driver text itself needs no $OUTPUT.
    run({{"main.sdv", "$OUTPUT \"out.txt\"$\n" + driverText}});
    return readFile(work("out.txt"));
}

std::string DriverRunTest::work(const std::string& name) const {
    return (dir.path() / "work" / name).string();
}

std::string DriverRunTest::backup(const std::string& name) const {
    return (dir.path() / "backup" / name).string();
}

std::string crlf(const std::string& text) {
    std::string result;
    for (char c : text) {
        // A CR already present is kept, so "a\r\n" would become "a\r\r\n"; pass texts with bare
        // LF.
        if (c == '\n') {
            result += '\r';
        }
        result += c;
    }
    return result;
}
