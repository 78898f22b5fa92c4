// Files for the generator's tests: a fresh temporary directory per test, reading and writing
// whole files, and driver libraries packed from texts held in the test.
#pragma once

#include <filesystem>
#include <map>
#include <string>

class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);

// Packs the members (name -> plain text) into directory/velsant.dlb and answers its path.
std::string packLibrary(const TemporaryDirectory& directory,
                        const std::map<std::string, std::string>& members);

// The text of a fixture file of tests/generator/fixtures.
std::string fixtureText(const std::string& name);
std::string fixturePath(const std::string& name);
