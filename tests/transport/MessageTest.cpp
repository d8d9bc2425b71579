/*
 * Pins down the byte format of transport::Message from both sides: fields that are written are
 * compared with literal bytes, and literal bytes are read back through a cursor that idx()
 * reports. The failing cases fix what a read throws, returns or logs and where it leaves the
 * cursor. Each test builds its own messages, so none depends on another.
 */
#include "support/LogCapture.h"
#include "transport/Message.h"
#include "transport/OutOfRangeException.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;
using transport::Message;
using transport::OutOfRangeException;
using Bytes = std::vector<std::uint8_t>;

namespace {

Message received(Bytes payload)
{
    return Message(7, std::move(payload));
}

TEST(MessageTest, WritersAppendBigEndianFields)
{
    Message m(1);
    m.writeShort(258);
    m.writeInt(-2);
    m.writeLong(-1);
    m.writeByte(-1);
    m.writeBool(1);
    m.writeFloat(1.0f);
    // The fields take 2, 4, 8, 1, 1 and 4 bytes. 258 is 0x0102, so a swapped byte order would
    // show, and 1.0f has the IEEE 754 bits 0x3F800000.
    EXPECT_THAT(m.data(), ElementsAre(0x01, 0x02, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                              0xFF, 0xFF, 0x01, 0x3F, 0x80, 0x00, 0x00));
    EXPECT_EQ(m.idx(), 0);
}

TEST(MessageTest, ReadersDecodeBigEndianFieldsAndAdvanceTheCursor)
{
    auto m = received({0xFF, 0xFE, 0x00, 0x00, 0x01, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
        0xC0, 0x49, 0x0F, 0xDB});
    EXPECT_EQ(m.readShort(), -2);
    EXPECT_EQ(m.readInt(), 256);
    EXPECT_EQ(m.readLong(), -1);
    EXPECT_EQ(m.readByte(), -1);
    // The byte comes back unsigned and is not reduced to 0 or 1; the same 0xFF read by readByte is
    // -1.
    EXPECT_EQ(m.readBool(), 255);
    EXPECT_FLOAT_EQ(m.readFloat(), -3.14159274f);
    EXPECT_EQ(m.idx(), 20);
    EXPECT_FALSE(m.available());
}

TEST(MessageTest, UTFTextsAreWrittenWithTheirByteCount)
{
    struct Case {
        std::optional<std::string> text;
        Bytes bytes;
    };
    // An absent text adds nothing, not even a count, while an empty one adds a count of zero. The
    // count is in bytes: é is one character but counts 2.
    const Case cases[] = {
        {"", {0x00, 0x00}},
        {std::nullopt, {}},
        {"\xC3\xA9", {0x00, 0x02, 0xC3, 0xA9}},
        {"ab", {0x00, 0x02, 'a', 'b'}},
    };
    for (const auto& c : cases) {
        Message m(1);
        m.writeUTF(c.text);
        EXPECT_EQ(m.data(), c.bytes) << (c.text ? *c.text : "(absent)");
    }
}

TEST(MessageTest, OverlongTextIsCutAtTheLastWholeCharacterThatFits)
{
    testing_support::LogCapture log;
    // 16,383 two-byte letters (32,766 bytes) and then a three-byte one that does not fit.
    std::string text;
    for (int i = 0; i < 16383; ++i)
        text += "\xC3\xA9";
    // The count is a signed short, so 32,767 bytes is the limit. This letter would end at 32,769
    // and is dropped whole, and the tail is not moved up into the one byte left: the count stays
    // 32,766, or 0x7FFE.
    text += "\xE1\xBB\x87"; // ệ
    text += "tail";
    Message m(1);
    m.writeUTF(text);
    ASSERT_EQ(m.data().size(), 2u + 32766u);
    EXPECT_EQ(m.data()[0], 0x7F);
    EXPECT_EQ(m.data()[1], 0xFE);

    auto back = received(m.data());
    EXPECT_EQ(back.readUTF(), text.substr(0, 32766));
    EXPECT_TRUE(log.contains("writeUTF"));

    Message exact(1);
    exact.writeUTF(std::string(32767, 'x'));
    EXPECT_EQ(exact.data().size(), 2u + 32767u);
}

TEST(MessageTest, ReadUTFCases)
{
    auto empty = received({0x00, 0x00, 0x41});
    EXPECT_EQ(empty.readUTF(), std::string());
    EXPECT_EQ(empty.idx(), 2);

    // Bytes that are not UTF-8 are still consumed, 2 for the count and 1 for the text, so the next
    // field can be read.
    auto invalid = received({0x00, 0x01, 0xFF, 0x41});
    EXPECT_EQ(invalid.readUTF(), std::nullopt);
    EXPECT_EQ(invalid.idx(), 3);

    // 0x8000 is -32,768 as a signed count. The throw comes after the count was read, and the
    // cursor stays behind it at 2.
    auto negative = received({0x80, 0x00, 0x41, 0x42});
    EXPECT_THROW(negative.readUTF(), OutOfRangeException);
    EXPECT_EQ(negative.idx(), 2);

    auto shortText = received({0x00, 0x05, 'a', 'b'});
    EXPECT_THROW(shortText.readUTF(), OutOfRangeException);
    EXPECT_EQ(shortText.idx(), 2);

    // An overlong NUL, an encoded surrogate and a lead byte without its continuation byte are not
    // valid UTF-8.
    for (Bytes bad : {Bytes{0x00, 0x02, 0xC0, 0x80}, Bytes{0x00, 0x03, 0xED, 0xA0, 0x80}, Bytes{0x00, 0x01, 0xC3}}) {
        auto m = received(bad);
        EXPECT_EQ(m.readUTF(), std::nullopt);
    }
}

TEST(MessageTest, ReadsPastTheEndFailAndLeaveTheCursor)
{
    auto m = received({0x01, 0x02, 0x03});
    EXPECT_THROW(m.readInt(), OutOfRangeException);
    EXPECT_EQ(m.idx(), 0);
    EXPECT_THROW(m.readLong(), OutOfRangeException);
    EXPECT_THROW(m.readFloat(), OutOfRangeException);
    EXPECT_THROW(m.readDataWithLength(4), OutOfRangeException);
    EXPECT_THROW(m.readDataWithIntLength(-1), OutOfRangeException);
    EXPECT_EQ(m.idx(), 0);
    // The failed reads above took nothing, so this one starts at the first byte. One byte is then
    // left, too few for a short but enough for a bool.
    EXPECT_EQ(m.readDataWithIntLength(2), (Bytes{0x01, 0x02}));
    EXPECT_THROW(m.readShort(), OutOfRangeException);
    EXPECT_EQ(m.readBool(), 3);
    EXPECT_THROW(m.readBool(), OutOfRangeException);
    EXPECT_EQ(m.idx(), 3);
}

TEST(MessageTest, ReadBytePastTheEndLogsAndGivesZero)
{
    testing_support::LogCapture log;
    auto m = received({0x05});
    EXPECT_EQ(m.readByte(), 5);
    EXPECT_EQ(m.readByte(), 0);
    EXPECT_EQ(m.idx(), 1);
    EXPECT_EQ(log.lines(), std::vector<std::string>{OutOfRangeException::kName});
}

TEST(MessageTest, RawDataSplitsOffTheCommandId)
{
    auto login = Message::withRawData(Bytes{0x00, 0xDE});
    EXPECT_EQ(login.commandId(), 222);
    EXPECT_TRUE(login.data().empty());
    EXPECT_FALSE(login.available());

    // 0x06A5 is 1701. The id is a signed big-endian short, which makes 0xFFFE -2 below.
    auto mail = Message::withRawData(Bytes{0x06, 0xA5, 0x09, 0x08});
    EXPECT_EQ(mail.commandId(), 1701);
    EXPECT_EQ(mail.data(), (Bytes{0x09, 0x08}));

    EXPECT_EQ(Message::withRawData(Bytes{0xFF, 0xFE}).commandId(), -2);
    EXPECT_THROW(Message::withRawData(Bytes{0x01}), OutOfRangeException);
    EXPECT_THROW(Message::withRawData(Bytes{}), OutOfRangeException);
}

TEST(MessageTest, AvailableTurnsFalseAfterTheLastByte)
{
    auto m = received({1, 2});
    EXPECT_TRUE(m.available());
    m.readByte();
    EXPECT_TRUE(m.available());
    m.readByte();
    EXPECT_FALSE(m.available());
}

TEST(MessageTest, MaxLengthMakesThatManyZeroBytes)
{
    auto m = Message::withCommandMaxLength(5, 3);
    EXPECT_EQ(m.commandId(), 5);
    EXPECT_EQ(m.data(), (Bytes{0, 0, 0}));
}

} // namespace
