/*
 * A single mutex guards the queue, both flags and the thread's start, and the worker lets go of it
 * while a job runs, so callers can queue more during a slow write. m_wake tells the worker of a
 * new job or the end; m_idle tells flush that the queue ran dry.
 */
#include "platform/foundation/FileWriter.h"

#include <algorithm>
#include <utility>

namespace platform {

FileWriter::~FileWriter()
{
    {
        std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

void FileWriter::write(std::filesystem::path file, std::function<void()> write)
{
    {
        std::lock_guard lock(m_mutex);
        std::erase_if(m_waiting, [&file](const Job& job) { return job.file == file; });
        m_waiting.push_back({std::move(file), std::move(write)});
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
    }
    m_wake.notify_one();
}

void FileWriter::flush()
{
    std::unique_lock lock(m_mutex);
    // An empty queue is not enough: the last job has left it while still being written.
    m_idle.wait(lock, [this] { return m_waiting.empty() && !m_writing; });
}

void FileWriter::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_ending || !m_waiting.empty(); });
        if (m_waiting.empty())
            return; // ending, with everything written
        Job job = std::move(m_waiting.front());
        m_waiting.pop_front();
        m_writing = true;
        lock.unlock();
        job.write();
        // Destroys what the job captured before the mutex is taken again.
        job = {};
        lock.lock();
        m_writing = false;
        if (m_waiting.empty())
            m_idle.notify_all();
    }
}

} // namespace platform
