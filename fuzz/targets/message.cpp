// The wire: a frame body through the cipher, and a received message read field by
// field in an order the input chooses, as the handlers read the server's replies.
// Libraries: transport

#include "FuzzCheck.h"

#include "transport/Message.h"
#include "transport/OutOfRangeException.h"
#include "transport/TEA.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <vector>

using transport::Message;
using transport::OutOfRangeException;
using transport::TEA;

namespace {

void checkCipher(const TEA& tea, const std::vector<std::uint8_t>& body)
{
    const auto plaintext = tea.decrypt(body);
    if (!plaintext)
        return;
    FUZZ_CHECK(plaintext->size() + 4 <= body.size());
    // What the client sends, the server reads back unchanged.
    const auto again = tea.decrypt(tea.encrypt(*plaintext));
    FUZZ_CHECK(again && *again == *plaintext);
}

// One reader, chosen by the input. Answers false when the reader threw.
bool readOneField(Message& message, FuzzedDataProvider& input)
{
    const std::int32_t before = message.idx();
    try {
        switch (input.ConsumeIntegralInRange(0, 8)) {
        case 0:
            message.readByte();
            break;
        case 1:
            message.readBool();
            break;
        case 2:
            message.readShort();
            break;
        case 3:
            message.readInt();
            break;
        case 4:
            message.readLong();
            break;
        case 5:
            message.readFloat();
            break;
        case 6:
            if (const auto text = message.readUTF()) {
                // The text is exactly the counted bytes, and writes back as read.
                FUZZ_CHECK(static_cast<std::size_t>(message.idx() - before) == text->size() + 2);
                Message echo(0);
                echo.writeUTF(*text);
                FUZZ_CHECK(echo.readUTF() == text);
            }
            break;
        case 7: {
            const auto length = input.ConsumeIntegral<std::int16_t>();
            FUZZ_CHECK(message.readDataWithLength(length).size() == static_cast<std::size_t>(length));
            break;
        }
        default: {
            const auto length = input.ConsumeIntegral<std::int32_t>();
            FUZZ_CHECK(message.readDataWithIntLength(length).size() == static_cast<std::size_t>(length));
            break;
        }
        }
    } catch (const OutOfRangeException&) {
        // A failed read leaves the cursor where it was, or just past a text's count.
        FUZZ_CHECK(message.idx() == before || message.idx() == before + 2);
        return false;
    }
    FUZZ_CHECK(message.idx() >= before);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const auto key = input.ConsumeIntegral<std::int64_t>();
    const auto body = input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange<std::size_t>(0, 256));
    checkCipher(TEA::withLongkey(key), body);

    const auto raw = input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange<std::size_t>(0, 512));
    try {
        Message message = Message::withRawData(raw);
        FUZZ_CHECK(message.data().size() + 2 == raw.size());
        while (input.remaining_bytes() > 0) {
            readOneField(message, input);
            FUZZ_CHECK(message.idx() >= 0 && static_cast<std::size_t>(message.idx()) <= message.data().size());
        }
    } catch (const OutOfRangeException&) {
        FUZZ_CHECK(raw.size() < 2);
    }
    return 0;
}
