#include "generator/run/output_file.h"


OutputFile::~OutputFile() {
    close();
}

bool OutputFile::open(const std::string& path, bool append) {
    close();
    failed_ = false;
    file_ = std::fopen(path.c_str(), append ? "ab" : "wb");
    return file_ != nullptr;
}

bool OutputFile::close() {
    if (!file_) {
        return !failed_;
    }
    if (std::fclose(file_) != 0) {
        failed_ = true;
    }
    file_ = nullptr;
    return !failed_;
}

void OutputFile::flush() {
    if (file_ && std::fflush(file_) != 0) {
        failed_ = true;
    }
}

void OutputFile::write(char c) {
    if (!file_) {
        return;
    }
    const bool good = c == '\n' ? std::fputs("\r\n", file_) >= 0 : std::fputc(c, file_) != EOF;
    if (!good) {
        failed_ = true;
    }
}

void OutputFile::write(const std::string& text) {
    for (char c : text) {
        write(c);
    }
}

void OutputFile::writeRepeated(char c, int count) {
    for (int i = 0; i < count; ++i) {
        write(c);
    }
}
