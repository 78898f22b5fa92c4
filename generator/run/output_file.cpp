/*
 * Collects output in a pending buffer and hands it in chunks to a safe writer, which replaces the
 * file only on commit. The writer pointer doubles as the open state: without one, writes do
 * nothing. A failed write is remembered in failed_ until the next open.
 */
#include "generator/run/output_file.h"

#include "foundation/file_io.h"
#include "generator/run/generator_messages.h"
#include "generator/run/run_context.h"

OutputFile::OutputFile() = default;

OutputFile::~OutputFile() = default;

bool OutputFile::open(const std::string& path, const std::string& initial) {
    // A file still open is dropped without a commit, and its pending text with it.
    writer_.reset();
    pending_.clear();
    failed_ = false;
    auto writer = std::make_unique<SafeFileWriter>(path);
    // A regeneration mostly writes what the file holds already: such a file is left untouched.
    if (!writer->openKeepingUnchanged()) {
        return false;
    }
    writer_ = std::move(writer);
    path_ = path;
    pending_ = initial;
    // The initial bytes bypass write, so line ends they already have as CR LF do not gain a second
    // CR.
    flush();
    pending_.reserve(kChunkSize + 2);
    return true;
}

bool OutputFile::close() {
    if (!writer_) {
        return true;
    }
    flush();
    const bool committed = writer_->commit();
    writer_.reset();
    pending_.clear();
    if (!committed) {
        failed_ = true;
    }
    return committed;
}

void OutputFile::flush() {
    if (!writer_ || pending_.empty()) {
        return;
    }
    if (!writer_->write(pending_)) {
        failed_ = true;
    }
    // Cleared after a failed write too, so the buffer cannot grow without bound; failed_ keeps the
    // failure.
    pending_.clear();
}

void OutputFile::write(std::string_view text) {
    if (!writer_) {
        return;
    }
    size_t start = 0;
    while (start < text.size()) {
        const size_t feed = text.find('\n', start);
        const size_t end = feed == std::string::npos ? text.size() : feed;
        pending_.append(text, start, end - start);
        if (feed != std::string::npos) {
            pending_ += "\r\n";
        }
        // Steps over the line feed; "a\nb" becomes "a", CR LF, "b". Without a feed, this moves
        // past the size and ends the loop.
        start = end + 1;
        if (pending_.size() >= kChunkSize) {
            flush();
        }
    }
}

void OutputFile::writeRepeated(char c, int count) {
    // Line feeds go through write one by one, since each needs its CR.
    if (c == '\n') {
        for (int i = 0; i < count; ++i) {
            write(c);
        }
        return;
    }
    if (!writer_ || count <= 0) {
        return;
    }
    pending_.append(size_t(count), c);
    if (pending_.size() >= kChunkSize) {
        flush();
    }
}

bool closeOutput(RunContext& run) {
    OutputFile& output = run.output;
    if (!output.isOpen()) {
        return true;
    }
    if (output.close()) {
        return true;
    }
    // The path outlives close, so the message can still name the file.
    showGeneratorError(msgOutputWriteFailed, output.path().c_str());
    // Cancels whichever button the user chose in the message.
    run.cancel();
    return false;
}
