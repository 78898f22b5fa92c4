// Reading and writing whole files: one bounded reader, one line reader and one safe writer that
// every file of the system goes through.
//
// The safe writer writes a new file beside the target and renames it over the target only when
// every byte and the close succeeded, so that a failed write, a full disk or a refused close
// leaves the previous file byte for byte as it was.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

// The size up to which the readers read a file unless told otherwise.
constexpr size_t kDefaultFileLimit = size_t(64) << 20;

enum class FileRead {
    Read,        // the whole file is in the result
    Missing,     // no file of that name (or its directory cannot be searched)
    Unreadable,  // it exists but cannot be opened or a read failed
    TooLarge,    // it holds more than the limit, or more than the memory left can hold
};

// Reads the whole file in binary mode; bytes is emptied first and left empty after a failure.
// Running out of memory for the bytes is a failure too (TooLarge), never an exception.
FileRead readWholeFile(const std::string& path, std::string& bytes,
                       size_t limit = kDefaultFileLimit);
// Reads the file as lines: a line feed ends a line, a carriage return at the end of a line is
// dropped, and a last line without a line feed is kept. lines is emptied first and left empty after
// a failure.
FileRead readFileLines(const std::string& path, std::vector<std::string>& lines,
                       size_t limit = kDefaultFileLimit);
// The lines of bytes already in memory, by the same rule.
std::vector<std::string> splitFileLines(std::string_view bytes);
// A short English description of a failed read, for tool diagnostics.
const char* describeFileRead(FileRead result);

class WriteBehind;

class SafeFileWriter {
public:
    explicit SafeFileWriter(std::string target);
    // A writer that was not committed is abandoned: its new file is removed.
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // Creates the new file beside the target; false when it cannot be created.
    bool open();
    // The same, for a target that is often written again with the bytes it holds (generated
    // sources): the target is read first, and a commit of the same bytes leaves it untouched,
    // without a new file reaching the disk. Writes are still counted and checked.
    bool openKeepingUnchanged();
    bool isOpen() const { return file_ != nullptr; }
    // False once this or any earlier write failed; nothing more reaches the file after a failure.
    // A large file's writes past its first quarter megabyte go to a thread of their own
    // (WriteBehind): a failure there shows at a later write and always at the commit.
    bool write(const char* data, size_t count);
    bool write(std::string_view text) { return write(text.data(), text.size()); }
    // Closes the new file and renames it over the target. False when a write, the close or the
    // rename failed (or the writer was never opened); the target is then as it was before.
    bool commit();
    // Closes and removes the new file; the target stays as it was.
    void abandon();
    bool failed() const { return failed_; }
    const std::string& target() const { return target_; }

    // A stream buffer whose output goes through write() in pieces of a few kilobytes, for the
    // value-stream writers; commit() sends what it still holds.
    std::streambuf* buffer();

private:
    class Buffer;
    bool flushBuffer();
    bool writeToFile(const char* data, size_t count);
    // Once a new file has grown large, its further writes go to a thread of their own.
    void startWriteBehind();
    // Takes the file back from that thread; false when one of its writes failed.
    bool finishWriteBehind();
    // Writes the bytes held back while the new contents matched the target's.
    bool writeHeldBack();

    std::string target_;
    std::string partial_;
    std::FILE* file_ = nullptr;
    // The stdio buffer of file_, kept until the file is closed.
    std::unique_ptr<char[]> fileBuffer_;
    bool failed_ = false;
    std::unique_ptr<Buffer> buffer_;
    uint64_t written_ = 0;
    std::unique_ptr<WriteBehind> behind_;
    // While matching: the target's bytes, and how many of them the new contents repeat so far
    // (held back, not yet in the new file).
    bool matching_ = false;
    std::string present_;
    size_t matched_ = 0;
};

// Writes the bytes as the whole new contents of the file at path, through a SafeFileWriter.
bool writeFileSafely(const std::string& path, std::string_view bytes);
