// Writing a large file behind the caller: the bytes are copied into chunks that a thread of
// their own writes to the file, and starts on their way to the disk as it goes, while the caller
// goes on producing the next ones. The file system's work on a large save then overlaps the
// formatting instead of following it. Every write is checked; the first failure is kept and
// answered by every later write and by finish(). (The commit's flush answers for the disk.)
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class WriteBehind {
public:
    // The writer of the file, until finish(); the thread starts at once. Throws what starting a
    // thread or the first chunk throws, with nothing written. With refuseWrites (a test's
    // failure plan) every write of the thread fails.
    explicit WriteBehind(std::FILE* file, bool refuseWrites = false);
    // Waits for what is queued (see finish).
    ~WriteBehind();
    WriteBehind(const WriteBehind&) = delete;
    WriteBehind& operator=(const WriteBehind&) = delete;

    // Queues the bytes, waiting while the chunks in flight are many. False once a write or a
    // flush failed, or when no memory was left for a chunk; nothing is queued after that.
    bool write(const char* data, size_t count);
    // Hands over the last chunk, waits until every queued byte has gone to the file's stream and
    // answers whether all of them did. The file is the caller's again (its stdio buffer may
    // still hold bytes).
    bool finish();

private:
    void run();
    bool sendChunk();

    std::FILE* file_;
    bool refuseWrites_;
    std::string filling_;
    std::mutex lock_;
    std::condition_variable changed_;
    std::deque<std::string> queued_;
    // Written chunks kept for the writer to fill again.
    std::vector<std::string> spare_;
    bool closing_ = false;
    // Set under the lock; read without it by every write.
    std::atomic<bool> failed_{false};
    bool finished_ = false;
    std::thread thread_;
};
