/*
 * Checks the order, merging and completeness of the writes that a writer runs on a thread of its
 * own. The tests first block that thread in a held write, then hand over more, so that these pile
 * up; a journal records which of them ran and on which thread. The held write has to be released
 * before a flush can return or the writer can end, as both wait for it.
 */
#include "platform/foundation/FileWriter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using platform::FileWriter;

namespace {

// What the writes did, in the order they ran, and on which thread.
struct Journal {
    std::mutex mutex;
    std::vector<std::string> writes;
    std::vector<std::thread::id> threads;

    // The returned write keeps a pointer to this journal, so the journal has to be there until
    // that write has run.
    std::function<void()> entry(std::string what)
    {
        return [this, what] {
            std::lock_guard lock(mutex);
            writes.push_back(what);
            threads.push_back(std::this_thread::get_id());
        };
    }
};

// Holds the writing thread in a first write until released: what is handed
// over meanwhile waits.
class HeldDisk {
public:
    explicit HeldDisk(FileWriter& writer)
    {
        // Shared with the write, because set_value may still be finishing on the writing thread
        // when this constructor has returned.
        auto holding = std::make_shared<std::promise<void>>();
        writer.write("held", [holding, released = m_released.get_future().share()] {
            holding->set_value();
            released.wait();
        });
        // After this wait the writing thread is known to be busy, so writes handed over later are
        // waiting ones and can be replaced.
        holding->get_future().wait();
    }
    // Call it once: a second set_value on the same promise throws.
    void release() { m_released.set_value(); }

private:
    std::promise<void> m_released;
};

TEST(FileWriterTest, WritesRunInTheOrderHandedOverAndAWaitingOneGivesWayToANewerOneOfItsFile)
{
    struct Write {
        const char* file;
        const char* content;
    };
    // In the last case a1 and b1 wait; a2 drops a1 and queues behind b1, b2 drops b1 and queues
    // behind a2, then c1 follows, which leaves a2, b2, c1.
    const struct {
        const char* what;
        std::vector<Write> handed;
        std::vector<std::string> written;
    } cases[] = {
        {"different files keep their order", {{"a", "1"}, {"b", "1"}, {"c", "1"}}, {"a1", "b1", "c1"}},
        {"the newer write of a file takes the place of the waiting one, at the end",
            {{"a", "1"}, {"b", "1"}, {"a", "2"}}, {"b1", "a2"}},
        {"a file written three times while the disk is busy is written once, last",
            {{"a", "1"}, {"a", "2"}, {"a", "3"}}, {"a3"}},
        {"each file keeps its last write", {{"a", "1"}, {"b", "1"}, {"a", "2"}, {"b", "2"}, {"c", "1"}},
            {"a2", "b2", "c1"}},
    };
    // Each case is drained in both ways, by a flush and by the writer's destructor alone, and must
    // give the same result.
    for (const bool ending : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (ending ? ", then the writer ends" : ", then a flush"));
            Journal journal;
            {
                FileWriter writer;
                HeldDisk disk(writer);
                for (const auto& write : c.handed)
                    writer.write(write.file, journal.entry(std::string(write.file) + write.content));
                disk.release();
                if (!ending) {
                    writer.flush();
                    // The writer is still alive here, so the journal is read under its lock; the
                    // checks after the inner scope run once the writer has ended.
                    std::lock_guard lock(journal.mutex);
                    EXPECT_EQ(journal.writes, c.written);
                }
            }
            EXPECT_EQ(journal.writes, c.written);
            for (const auto& thread : journal.threads)
                EXPECT_NE(thread, std::this_thread::get_id()) << "a write ran on the thread that handed it over";
        }
    }
}

TEST(FileWriterTest, AFlushWaitsForTheWriteUnderWayAndForEveryOneWaiting)
{
    FileWriter writer;
    Journal journal;
    HeldDisk disk(writer);
    writer.write("a", journal.entry("a"));
    // The release comes from another thread because flush blocks this one. A flush that did not
    // wait would find the journal still empty.
    std::thread releaser([&disk] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        disk.release();
    });
    writer.flush();
    {
        std::lock_guard lock(journal.mutex);
        EXPECT_EQ(journal.writes, std::vector<std::string>{"a"});
    }
    releaser.join();
    writer.flush(); // nothing left: returns at once
}

// Two threads hand writes of one file over as fast as they can while a third
// flushes: whatever was skipped, the file's last write is the last one handed
// over.
TEST(FileWriterTest, TheLastWriteOfAFileIsNeverLost)
{
    // Declared outside the writer's scope, since its writes refer to the mutex and to onDisk until
    // the writer ends.
    std::mutex mutex;
    std::string onDisk;
    std::string lastHanded;
    {
        FileWriter writer;
        std::mutex handing;
        auto hand = [&](const std::string& who) {
            for (int i = 0; i < 300; ++i) {
                // Makes noting the content and handing it over one step. Without it the two
                // threads could interleave, and lastHanded might name a write that is not the last
                // in the queue.
                std::lock_guard order(handing);
                const std::string content = who + std::to_string(i);
                lastHanded = content;
                writer.write("settings", [&mutex, &onDisk, content] {
                    std::lock_guard lock(mutex);
                    onDisk = content;
                });
            }
        };
        std::thread reading(hand, "reader");
        std::thread flushing([&writer] {
            for (int i = 0; i < 50; ++i)
                writer.flush();
        });
        hand("main");
        reading.join();
        flushing.join();
        // The flushing thread may have finished its 50 rounds before the last write was handed
        // over, so one more flush is needed.
        writer.flush();
        std::lock_guard lock(mutex);
        EXPECT_EQ(onDisk, lastHanded);
    }
}

} // namespace
