#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

// Writes files on a thread of its own, so that whoever hands a write over
// never waits for the disk. The writes run one after another in the order
// they were handed over. A write of a file that is still waiting when a newer
// one of the same file comes is dropped: the newer one, at the end of the
// line, leaves the file as the two would have, and later than anything handed
// over between them. The last write of every file always runs.
class FileWriter {
public:
    FileWriter() = default;
    // Runs every write still waiting first.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // `write` writes `file` (and nothing that another write's file names).
    void write(std::filesystem::path file, std::function<void()> write);
    // Returns once nothing is waiting or being written. Not from a write.
    void flush();

private:
    struct Job {
        std::filesystem::path file;
        std::function<void()> write;
    };

    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_waiting;
    bool m_writing = false;
    bool m_ending = false;
    // Started by the first write: settings only read need no thread.
    std::thread m_thread;
};

} // namespace platform
