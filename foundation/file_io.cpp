// The bounded whole-file and line readers and the safe writer (its platform halves replace the
// target and flush to disk: file_io_win32.cpp, file_io_native.cpp).
#include "foundation/file_io.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <stdexcept>

#include "foundation/file_io_platform.h"
#include "foundation/file_read_seam.h"
#include "foundation/file_write_seam.h"
#include "foundation/write_behind.h"

namespace {

WriteFailurePlan failurePlan;
uint32_t writesCounted = 0;
bool readAllocationRefused = false;

// The seam's verdict on the next write.
bool writeRefused() {
    ++writesCounted;
    if (failurePlan.failingWrite == 0 || writesCounted < failurePlan.failingWrite)
        return false;
    return writesCounted == failurePlan.failingWrite || failurePlan.everyWriteAfter;
}

// How many names beside the target are tried before the writer gives up.
constexpr int kPartialNameTries = 100;
constexpr size_t kBufferSize = 4096;
constexpr size_t kFileBufferSize = 65536;
// A new file's writes after its first quarter megabyte go to a thread of their own
// (WriteBehind); the many small files of a run never start one.
constexpr uint64_t kWriteBehindFrom = 256 << 10;

}  // namespace

void setWriteFailurePlan(const WriteFailurePlan& plan) {
    failurePlan = plan;
    writesCounted = 0;
}

void clearWriteFailurePlan() {
    setWriteFailurePlan(WriteFailurePlan());
}

uint32_t writesSinceFailurePlan() {
    return writesCounted;
}

void refuseReadAllocations(bool refuse) {
    readAllocationRefused = refuse;
}

// The bytes of an open file, up to the limit.
static FileRead readOpenFile(std::FILE* file, const struct stat& status, std::string& bytes,
                             size_t limit) {
    if (readAllocationRefused)
        throw std::bad_alloc();
    // The size that stat gives only sizes the buffer; the limit is checked on what is read, since
    // the file may grow while it is read.
    if (S_ISREG(status.st_mode))
        bytes.reserve(size_t(status.st_size));
    char chunk[65536];
    for (;;) {
        const size_t got = std::fread(chunk, 1, sizeof chunk, file);
        if (got > limit - bytes.size())
            return FileRead::TooLarge;
        bytes.append(chunk, got);
        if (got < sizeof chunk)
            return std::ferror(file) ? FileRead::Unreadable : FileRead::Read;
    }
}

FileRead readWholeFile(const std::string& path, std::string& bytes, size_t limit) {
    bytes.clear();
    struct stat status;
    if (stat(path.c_str(), &status) != 0)
        return FileRead::Missing;
    if (S_ISDIR(status.st_mode))
        return FileRead::Unreadable;
    if (S_ISREG(status.st_mode) && uint64_t(status.st_size) > limit)
        return FileRead::TooLarge;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return FileRead::Unreadable;
    FileRead result = FileRead::Read;
    try {
        result = readOpenFile(file, status, bytes, limit);
    } catch (const std::bad_alloc&) {
        // More than the memory left can hold: answered like a file beyond the limit.
        result = FileRead::TooLarge;
    } catch (const std::length_error&) {
        result = FileRead::TooLarge;
    }
    std::fclose(file);
    if (result != FileRead::Read)
        std::string().swap(bytes);
    return result;
}

std::vector<std::string> splitFileLines(std::string_view bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        const size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        if (end == std::string_view::npos)
            end = bytes.size();
        if (end > start && bytes[end - 1] == '\r')
            --end;
        lines.emplace_back(bytes.substr(start, end - start));
        start = next;
    }
    return lines;
}

FileRead readFileLines(const std::string& path, std::vector<std::string>& lines, size_t limit) {
    lines.clear();
    std::string bytes;
    const FileRead result = readWholeFile(path, bytes, limit);
    if (result != FileRead::Read)
        return result;
    try {
        lines = splitFileLines(bytes);
    } catch (const std::bad_alloc&) {
        std::vector<std::string>().swap(lines);
        return FileRead::TooLarge;
    }
    return result;
}

const char* describeFileRead(FileRead result) {
    switch (result) {
    case FileRead::Read:
        return "read";
    case FileRead::Missing:
        return "no such file";
    case FileRead::Unreadable:
        return "cannot be read";
    case FileRead::TooLarge:
        return "too large";
    }
    return "cannot be read";
}

// Collects small writes of the value-stream writers into pieces for SafeFileWriter::write.
class SafeFileWriter::Buffer : public std::streambuf {
public:
    explicit Buffer(SafeFileWriter& owner) : owner_(owner) { setp(space_, space_ + kBufferSize); }
    void discard() { setp(space_, space_ + kBufferSize); }
    bool drain() {
        const size_t held = size_t(pptr() - pbase());
        setp(space_, space_ + kBufferSize);
        return held == 0 || owner_.write(space_, held);
    }

protected:
    int_type overflow(int_type c) override {
        if (!drain())
            return traits_type::eof();
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
        return c;
    }
    int sync() override { return drain() ? 0 : -1; }
    // Large blocks (the text writer hands over blocks of many kilobytes) go to the writer in the
    // same pieces as byte-wise output would, a whole piece without a copy when none is held.
    std::streamsize xsputn(const char* data, std::streamsize count) override {
        std::streamsize done = 0;
        while (done < count) {
            if (pptr() == epptr() && !drain())
                break;
            if (pptr() == pbase() && count - done >= std::streamsize(kBufferSize)) {
                if (!owner_.write(data + done, kBufferSize))
                    break;
                done += std::streamsize(kBufferSize);
                continue;
            }
            const std::streamsize step = std::min(std::streamsize(epptr() - pptr()), count - done);
            std::memcpy(pptr(), data + done, size_t(step));
            pbump(int(step));
            done += step;
        }
        return done;
    }

private:
    SafeFileWriter& owner_;
    char space_[kBufferSize];
};

SafeFileWriter::SafeFileWriter(std::string target) : target_(std::move(target)) {}

SafeFileWriter::~SafeFileWriter() {
    abandon();
}

bool SafeFileWriter::openKeepingUnchanged() {
    std::string present;
    const bool known = readWholeFile(target_, present) == FileRead::Read;
    if (!open())
        return false;
    matching_ = known;
    present_ = std::move(present);
    return true;
}

bool SafeFileWriter::open() {
    abandon();
    failed_ = false;
    written_ = 0;
    // A new name that no file holds yet, so that no other file is ever written over.
    for (int attempt = 0; attempt < kPartialNameTries; ++attempt) {
        std::string candidate = target_ + ".partial";
        if (attempt > 0)
            candidate += std::to_string(attempt);
        const int descriptor = createExclusive(candidate);
        if (descriptor < 0) {
            if (errno == EEXIST)
                continue;
            break;
        }
        file_ = streamOfDescriptor(descriptor);
        if (!file_) {
            closeDescriptor(descriptor);
            std::remove(candidate.c_str());
            break;
        }
        // A larger stdio buffer than the default: the new file reaches the system in few calls.
        // Without the memory for it the default buffer serves.
        if (!fileBuffer_)
            fileBuffer_.reset(new (std::nothrow) char[kFileBufferSize]);
        if (fileBuffer_)
            std::setvbuf(file_, fileBuffer_.get(), _IOFBF, kFileBufferSize);
        partial_ = std::move(candidate);
        return true;
    }
    failed_ = true;
    return false;
}

bool SafeFileWriter::write(const char* data, size_t count) {
    if (!file_ || failed_)
        return false;
    if (writeRefused()) {
        failed_ = true;
        return false;
    }
    if (matching_) {
        if (count <= present_.size() - matched_ &&
            present_.compare(matched_, count, data, count) == 0) {
            matched_ += count;
            return true;
        }
        if (!writeHeldBack())
            return false;
    }
    return writeToFile(data, count);
}

bool SafeFileWriter::writeToFile(const char* data, size_t count) {
    if (behind_) {
        if (!behind_->write(data, count))
            failed_ = true;
        return !failed_;
    }
    if (count != 0 && std::fwrite(data, 1, count, file_) != count)
        failed_ = true;
    written_ += count;
    if (!failed_ && written_ >= kWriteBehindFrom)
        startWriteBehind();
    return !failed_;
}

void SafeFileWriter::startWriteBehind() {
    try {
        behind_ = std::make_unique<WriteBehind>(file_, failurePlan.failWritesBehind);
    } catch (const std::exception&) {
        // No thread or no memory for it: the writes stay on this thread.
    }
}

bool SafeFileWriter::finishWriteBehind() {
    if (!behind_)
        return true;
    const bool good = behind_->finish();
    behind_.reset();
    return good;
}

bool SafeFileWriter::writeHeldBack() {
    matching_ = false;
    const bool good = writeToFile(present_.data(), matched_);
    present_.clear();
    matched_ = 0;
    return good;
}

bool SafeFileWriter::flushBuffer() {
    return !buffer_ || buffer_->drain();
}

bool SafeFileWriter::commit() {
    if (!file_)
        return false;
    bool good = flushBuffer() && !failed_;
    if (good && matching_ && matched_ == present_.size()) {
        // The same bytes as the target's: the target stays, the empty new file goes.
        const bool closeRefused = failurePlan.failClose;
        good = std::fclose(file_) == 0 && !closeRefused;
        file_ = nullptr;
        std::remove(partial_.c_str());
        partial_.clear();
        matching_ = false;
        present_.clear();
        failed_ = !good;
        return good;
    }
    if (matching_)
        good = writeHeldBack() && good;
    good = finishWriteBehind() && good;
    good = std::fflush(file_) == 0 && good;
    good = flushToDisk(file_) && good;
    const bool closeRefused = failurePlan.failClose;
    good = std::fclose(file_) == 0 && !closeRefused && good;
    file_ = nullptr;
    if (good)
        good = replaceFile(partial_, target_);
    if (!good) {
        std::remove(partial_.c_str());
        failed_ = true;
    }
    partial_.clear();
    return good;
}

void SafeFileWriter::abandon() {
    matching_ = false;
    present_.clear();
    matched_ = 0;
    if (file_) {
        finishWriteBehind();
        std::fclose(file_);
        file_ = nullptr;
        std::remove(partial_.c_str());
    }
    partial_.clear();
    if (buffer_)
        buffer_->discard();
}

std::streambuf* SafeFileWriter::buffer() {
    if (!buffer_)
        buffer_ = std::make_unique<Buffer>(*this);
    return buffer_.get();
}

bool writeFileSafely(const std::string& path, std::string_view bytes) {
    SafeFileWriter writer(path);
    return writer.open() && writer.write(bytes) && writer.commit();
}
