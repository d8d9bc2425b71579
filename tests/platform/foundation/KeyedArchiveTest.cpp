/*
 * Checks how lists of records are turned into JSON bytes and back. A record type takes part by
 * writing its fields to a coder under string keys and by having a constructor that reads them from
 * one. Faults in a single field give that field's default, while data that is not a list of
 * objects gives an empty list and a log line.
 */
#include "platform/foundation/KeyedArchive.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

using platform::KeyedArchive;
using platform::KeyedCoder;

namespace {

// A record shaped like a mailbox entry.
struct Note {
    std::int32_t fromID = 0;
    std::int64_t time = 0;
    std::optional<std::string> message;
    bool isRead = false;

    Note() = default;
    Note(std::int32_t id, std::int64_t t, std::optional<std::string> text, bool read)
        : fromID(id), time(t), message(std::move(text)), isRead(read)
    {
    }
    // The keys must match those in encodeWithCoder: a key that is not found is no error and would
    // just leave the field at its default.
    explicit Note(const KeyedCoder& coder)
        : fromID(coder.decodeInt32ForKey("fromID")),
          time(coder.decodeInt64ForKey("time")),
          message(coder.decodeStringForKey("message")),
          isRead(coder.decodeBoolForKey("isRead"))
    {
    }
    // The exact text expected in a test below has the fields in the order of these calls.
    void encodeWithCoder(KeyedCoder& coder) const
    {
        coder.encodeInt32(fromID, "fromID");
        coder.encodeInt64(time, "time");
        coder.encodeString(message, "message");
        coder.encodeBool(isRead, "isRead");
    }
    bool operator==(const Note&) const = default;
};

KeyedArchive::Bytes bytesOf(const std::string& text)
{
    return KeyedArchive::Bytes(text.begin(), text.end());
}

TEST(KeyedArchiveTest, ListRoundTripsInOrderWithEveryField)
{
    // Covers a negative number, the largest 32-bit value, a time too large for 32 bits, and an
    // absent message beside an empty one, which must stay distinct.
    const std::vector<Note> mailbox = {
        {-7, 1700000000123LL, "Chào bạn", true},
        {2147483647, -1, std::nullopt, false},
        {0, 0, "", true},
    };
    EXPECT_EQ(KeyedArchive::unarchiveObjectWithData<Note>(KeyedArchive::archivedDataWithRootObject(mailbox)), mailbox);
}

TEST(KeyedArchiveTest, RecordsAreObjectsKeyedByFieldName)
{
    const auto data = KeyedArchive::archivedDataWithRootObject(std::vector<Note>{{5, 6, "hi", true}});
    EXPECT_EQ(std::string(data.begin(), data.end()), R"([{"fromID":5,"time":6,"message":"hi","isRead":true}])");
}

TEST(KeyedArchiveTest, MissingOrMistypedFieldsReadAsZeroOffOrAbsent)
{
    // The second record has the wrong type in each field: text for a number, a fraction for an
    // integer, a number for text and for a flag. In the third, 4294967296 does not fit 32 bits and
    // reads as 0, and the unknown key is ignored.
    const auto notes = KeyedArchive::unarchiveObjectWithData<Note>(bytesOf(
        R"([{}, {"fromID": "5", "time": 1.5, "message": 3, "isRead": 1}, {"fromID": 4294967296, "extra": true}])"));
    ASSERT_EQ(notes.size(), 3u);
    for (const auto& note : notes)
        EXPECT_EQ(note, Note{});
}

TEST(KeyedArchiveTest, UnreadableDataReadsAsAnEmptyListAndIsLogged)
{
    // One bad element spoils the whole list: with null as the second entry, the good first record
    // is dropped too.
    for (const std::string text : {"", "not json", "{\"fromID\": 1}", "[1, 2]", "[{\"fromID\": 1}, null]", "[{"}) {
        testing_support::LogCapture log;
        EXPECT_TRUE(KeyedArchive::unarchiveObjectWithData<Note>(bytesOf(text)).empty()) << text;
        EXPECT_EQ(log.lines().size(), 1u) << text;
    }
}

} // namespace
