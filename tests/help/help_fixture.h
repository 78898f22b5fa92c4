// Help archives for the tests: built from page sources by the builder, or patched by hand.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "help/builder/help_archive_writer.h"

// A file in a fresh temporary folder, removed with the fixture.
class TempHelpFile {
public:
    explicit TempHelpFile(const std::string& name);
    ~TempHelpFile();
    const std::string& path() const { return path_; }
    void write(const std::vector<unsigned char>& bytes) const;

private:
    std::string dir_;
    std::string path_;
};

// Parses each source (failing the test on an error) and builds the archive bytes.
std::vector<unsigned char> buildArchive(
    const std::vector<std::string>& sources,
    const std::map<std::string, std::vector<unsigned char>>& pictures = {});
// The builder's error for the sources, or "" when they build.
std::string buildError(const std::vector<std::string>& sources,
                       const std::map<std::string, std::vector<unsigned char>>& pictures = {});

// A tiny .bmp-looking byte string for pictures.
std::vector<unsigned char> fakeBmp(unsigned char fill, size_t size = 64);
