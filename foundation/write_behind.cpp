#include "foundation/write_behind.h"

#include <algorithm>
#include <new>
#include <utility>

#include "foundation/file_io_platform.h"

namespace {

// Chunks of a quarter megabyte, at most sixteen of them waiting: the memory in flight stays
// small.
constexpr size_t kChunkSize = 256 << 10;
constexpr size_t kMostQueued = 16;
// The thread starts the file's bytes on their way to the disk whenever it has caught up with the
// writer and at least this many wait for it, so that the flush at the commit has only the last
// of them left; and after at most the second many, when the writer keeps it busy (a slow disk).
constexpr size_t kFlushWhenIdle = 512 << 10;
constexpr size_t kFlushEvery = 4 << 20;

}  // namespace

WriteBehind::WriteBehind(std::FILE* file, bool refuseWrites)
    : file_(file), refuseWrites_(refuseWrites) {
    filling_.reserve(kChunkSize);
    thread_ = std::thread(&WriteBehind::run, this);
}

WriteBehind::~WriteBehind() {
    finish();
}

bool WriteBehind::sendChunk() {
    std::unique_lock<std::mutex> hold(lock_);
    changed_.wait(hold, [this] { return failed_ || queued_.size() < kMostQueued; });
    if (failed_)
        return false;
    try {
        queued_.push_back(std::move(filling_));
    } catch (const std::bad_alloc&) {
        failed_ = true;
        return false;
    }
    filling_ = std::string();
    if (!spare_.empty()) {
        filling_ = std::move(spare_.back());
        spare_.pop_back();
    }
    changed_.notify_all();
    return true;
}

bool WriteBehind::write(const char* data, size_t count) {
    if (finished_)
        return false;
    while (count > 0) {
        if (filling_.capacity() < kChunkSize) {
            try {
                filling_.reserve(kChunkSize);
            } catch (const std::bad_alloc&) {
                std::lock_guard<std::mutex> hold(lock_);
                failed_ = true;
                return false;
            }
        }
        const size_t step = std::min(count, kChunkSize - filling_.size());
        filling_.append(data, step);
        data += step;
        count -= step;
        if (filling_.size() == kChunkSize && !sendChunk())
            return false;
    }
    return !failed_;
}

bool WriteBehind::finish() {
    if (finished_)
        return !failed_;
    if (!filling_.empty())
        sendChunk();
    {
        std::lock_guard<std::mutex> hold(lock_);
        closing_ = true;
        changed_.notify_all();
    }
    thread_.join();
    finished_ = true;
    return !failed_;
}

void WriteBehind::run() {
    size_t unflushed = 0;
    for (;;) {
        std::string chunk;
        bool caughtUp = false;
        {
            std::unique_lock<std::mutex> hold(lock_);
            changed_.wait(hold, [this] { return closing_ || failed_ || !queued_.empty(); });
            if (failed_ || queued_.empty())
                return;
            chunk = std::move(queued_.front());
            queued_.pop_front();
            caughtUp = queued_.empty();
            changed_.notify_all();
        }
        bool good = !refuseWrites_ &&
                    std::fwrite(chunk.data(), 1, chunk.size(), file_) == chunk.size();
        unflushed += chunk.size();
        if (good && (unflushed >= kFlushEvery || (caughtUp && unflushed >= kFlushWhenIdle))) {
            good = std::fflush(file_) == 0;
            if (good)
                startFlushToDisk(file_);
            unflushed = 0;
        }
        std::lock_guard<std::mutex> hold(lock_);
        if (!good) {
            failed_ = true;
            changed_.notify_all();
            return;
        }
        // The chunk's memory serves the writer again.
        chunk.clear();
        if (spare_.size() < 2)
            spare_.push_back(std::move(chunk));
    }
}
