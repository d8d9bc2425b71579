/*
 * Turns a mailbox entry into keyed fields and back, the constructor reading what encodeWithCoder
 * wrote.
 */
#include "app/model/VuroMessage.h"

#include "platform/foundation/KeyedCoder.h"

// The two texts come back as optionals, and value_or makes an absent one empty.
VuroMessage::VuroMessage(const platform::KeyedCoder& coder)
    : m_fromID(coder.decodeInt32ForKey("fromID"))
    , m_fromName(coder.decodeStringForKey("fromName").value_or(""))
    , m_message(coder.decodeStringForKey("message").value_or(""))
    , m_isRead(coder.decodeBoolForKey("isRead"))
    , m_isReply(coder.decodeBoolForKey("isReply"))
    , m_type(coder.decodeInt32ForKey("type"))
    , m_time(coder.decodeInt64ForKey("time"))
    , m_isRequestAddFriend(coder.decodeBoolForKey("isRequestAddFriend"))
    , m_isSee(coder.decodeBoolForKey("isSee"))
{
}

void VuroMessage::encodeWithCoder(platform::KeyedCoder& coder) const
{
    // The order differs from the constructor's because the keys pair the two sides. A key renamed
    // on one side only would lose that field on reading.
    coder.encodeInt32(m_fromID, "fromID");
    coder.encodeInt32(m_type, "type");
    coder.encodeInt64(m_time, "time");
    coder.encodeString(m_fromName, "fromName");
    coder.encodeString(m_message, "message");
    coder.encodeBool(m_isRead, "isRead");
    coder.encodeBool(m_isReply, "isReply");
    coder.encodeBool(m_isRequestAddFriend, "isRequestAddFriend");
    coder.encodeBool(m_isSee, "isSee");
}
