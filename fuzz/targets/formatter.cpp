// The formatter that fills the language tables' formats: a format from the
// input with arguments of kinds and values the input chooses, and the number,
// date and clock formatting of server-given values.
// Libraries: app

#include "FuzzCheck.h"

#include "app/FormatArg.h"
#include "app/Util.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    std::vector<FormatArg> args;
    const std::size_t count = input.ConsumeIntegralInRange<std::size_t>(0, 6);
    for (std::size_t i = 0; i < count; ++i) {
        switch (input.ConsumeIntegralInRange(0, 2)) {
        case 0: args.emplace_back(input.ConsumeRandomLengthString(32)); break;
        case 1: args.emplace_back(input.ConsumeIntegral<std::int64_t>()); break;
        default: args.emplace_back(input.ConsumeFloatingPoint<double>()); break;
        }
    }
    const std::int64_t number = input.ConsumeIntegral<std::int64_t>();
    const std::int32_t clock = input.ConsumeIntegral<std::int32_t>();
    const std::string format = input.ConsumeRemainingBytesAsString();

    const std::string placeholders = Util::placeholdersOf(format);
    // One letter per placeholder: a known kind, or '?' for one written out as it stands.
    for (char kind : placeholders)
        FUZZ_CHECK(kind == '@' || kind == 'd' || kind == 'q' || kind == 'f' || kind == '?');
    const std::string out = Util::format(format, args);
    // Without arguments a format is written out as it stands, placeholders and all.
    if (placeholders.empty() && format.find('%') == std::string::npos)
        FUZZ_CHECK(out == format);

    const std::string grouped = Util::formatNumber(number);
    FUZZ_CHECK(!grouped.empty());
    Util::getDateWithLong(number);
    Util::convertIntToQuotaTime(clock);
    Util::getDateStringWithDay(static_cast<int>(number), clock, static_cast<int>(number >> 32));
    return 0;
}
