// The run's output file. Every line feed written reaches the file as CR LF, the line end of the
// generated sources on every platform. The text goes through the safe writer: the file at the
// path keeps its previous contents until close has written every byte, so a failed write or close
// never leaves a file cut short.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class RunContext;
class SafeFileWriter;

class OutputFile {
public:
    OutputFile();
    // An output file that was never closed is abandoned: the file at its path stays as it was.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Opens the path for writing, the new contents starting with the initial bytes (APPEND passes
    // the file's present contents); false when the new file cannot be created, which leaves no
    // file open.
    bool open(const std::string& path, const std::string& initial = std::string());
    bool isOpen() const { return writer_ != nullptr; }
    const std::string& path() const { return path_; }
    // Puts the new contents in place of the file. False when a write, the close or the replacing
    // failed: the file at the path is then as it was before open. Nothing open answers true.
    bool close();
    // Hands the text written so far to the writer.
    void flush();
    // The run loop writes most of the text a character at a time: this one is inline.
    void write(char c) {
        if (!writer_) {
            return;
        }
        if (c == '\n') {
            pending_ += '\r';
        }
        pending_ += c;
        if (pending_.size() >= kChunkSize) {
            flush();
        }
    }
    void write(std::string_view text);
    void writeRepeated(char c, int count);
    bool failed() const { return failed_; }

private:
    // Text is handed to the writer in chunks of this size.
    static constexpr size_t kChunkSize = 16 * 1024;

    std::unique_ptr<SafeFileWriter> writer_;
    std::string path_;
    std::string pending_;
    bool failed_ = false;
};

// Closes the run's output file; when that fails, shows message 202 with the file's path and
// cancels the run. False after a failure.
bool closeOutput(RunContext& run);
