// The run's output file. Every line feed written reaches the file as CR LF, the line end of the
// generated sources on every platform; write failures are remembered and reported by close.
#pragma once

#include <cstdio>
#include <string>

class OutputFile {
public:
    OutputFile() = default;
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Opens the path for writing (emptied) or appending (created when missing); false when the
    // file cannot be opened, which leaves no file open.
    bool open(const std::string& path, bool append);
    bool isOpen() const { return file_ != nullptr; }
    // False when a write or the close failed.
    bool close();
    void flush();

    void write(char c);
    void write(const std::string& text);
    void writeRepeated(char c, int count);
    bool failed() const { return failed_; }

private:
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};

