#pragma once

#include "transport/Message.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

// Builds the payload of a server reply field by field, and remembers the lengths
// at which the reply is complete (after its fixed fields, and after each entry of
// a list that runs to the end), so a test can cut it everywhere else.
class ReplyBytes {
public:
    explicit ReplyBytes(int16_t command)
        : m_message(command)
    {
    }

    ReplyBytes& byte(int8_t v) { return m_message.writeByte(v), *this; }
    ReplyBytes& boolean(bool v) { return m_message.writeBool(v ? 1 : 0), *this; }
    ReplyBytes& int16(int16_t v) { return m_message.writeShort(v), *this; }
    ReplyBytes& int32(int32_t v) { return m_message.writeInt(v), *this; }
    ReplyBytes& int64(int64_t v) { return m_message.writeLong(v), *this; }
    ReplyBytes& utf(const std::string& v) { return m_message.writeUTF(v), *this; }
    // The reply is whole at the current length.
    ReplyBytes& complete() { return m_complete.insert(size()), *this; }

    int16_t command() const { return m_message.commandId(); }
    std::size_t size() const { return m_message.data().size(); }
    const std::vector<uint8_t>& payload() const { return m_message.data(); }
    bool isCompleteAt(std::size_t length) const { return m_complete.count(length) != 0; }

    // The reply as received, cut to its first `length` payload bytes.
    transport::Message received(std::size_t length) const
    {
        const auto& data = m_message.data();
        return transport::Message(m_message.commandId(), std::vector<uint8_t>(data.begin(), data.begin() + length));
    }
    transport::Message received() const { return received(size()); }

private:
    transport::Message m_message;
    std::set<std::size_t> m_complete;
};

// Hands `check` each reply cut short at every length where it is not whole, under
// a trace that names the reply and the cut.
template <class Replies, class Check>
void forEachCutShortReply(const Replies& replies, Check check)
{
    for (const auto& reply : replies) {
        for (std::size_t length = 0; length < reply.size(); ++length) {
            if (reply.isCompleteAt(length))
                continue;
            SCOPED_TRACE(testing::Message()
                << "reply " << reply.command() << " cut to " << length << " of " << reply.size() << " bytes");
            check(reply.received(length));
        }
    }
}
