/*
 * Turns numbers, dates and game places into the text shown on screen, and answers a few questions
 * about the device and the network. Formatting goes through one parser: parsePlaceholder splits
 * off a placeholder, fill and pad print its argument, and format and placeholdersOf both step on
 * by the length of the text it consumed. Number grouping depends on a locale name that threads
 * share behind a mutex; a generation counter tells each thread when its own cached formatter is
 * out of date. The date functions share one strftime helper that works in the local time zone.
 */
#include "app/Util.h"

#include "app/GameRegistry.h"
#include "app/Resources.h"
#include "app/UIController.h"

#include "platform/foundation/HttpClient.h"
#include "platform/foundation/HttpFetch.h"
#include "platform/foundation/Reachability.h"
#include "platform/media/SystemSound.h"
#include "platform/ui/Device.h"

#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <atomic>
#include <climits>
#include <cstdio>
#include <ctime>
#include <memory>
#include <mutex>
#include <optional>

namespace {

// One placeholder of a format, as parsed: "%02d" has zeroPad, width 2, 'd'.
struct Placeholder {
    std::string_view text; // as written, printed when it cannot be filled
    bool leftAlign = false;
    bool zeroPad = false;
    bool plus = false;
    int width = -1;
    int precision = -1;
    char kind = 0; // '@', 'd', 'q', 'f', '%', or 0 for a conversion we do not fill
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Moves `at` past the digits and gives 0 when there are none, so "%.f" has precision 0. The value
// stops growing once it reaches 10000 although the digits are still consumed: "1234567" gives
// 12345, and no run of digits can overflow the int.
int readNumber(std::string_view text, std::size_t& at)
{
    int value = 0;
    while (at < text.size() && isDigit(text[at])) {
        if (value < 10000)
            value = value * 10 + (text[at] - '0');
        ++at;
    }
    return value;
}

// Parses the placeholder that starts at `start` (a '%'). Returns its length.
std::optional<Placeholder> parsePlaceholder(std::string_view format, std::size_t start)
{
    Placeholder p;
    std::size_t at = start + 1;
    // Flags may come in any order and may repeat; a space is accepted but has no effect. A leading
    // 0 is taken here, so "%02d" leaves just the 2 for the width.
    while (at < format.size() && (format[at] == '0' || format[at] == '-' || format[at] == '+' || format[at] == ' ')) {
        p.zeroPad |= format[at] == '0';
        p.leftAlign |= format[at] == '-';
        p.plus |= format[at] == '+';
        ++at;
    }
    if (at < format.size() && isDigit(format[at]))
        p.width = readNumber(format, at);
    if (at < format.size() && format[at] == '.') {
        ++at;
        p.precision = readNumber(format, at);
    }
    bool wide = false;
    // `at` never passes the end of the format, so substr gives a short or empty view there instead
    // of throwing, and no bounds check is needed first.
    if (format.substr(at, 2) == "ll" || format.substr(at, 1) == "q") {
        wide = true;
        at += format[at] == 'q' ? 1 : 2;
    } else if (format.substr(at, 1) == "l" || format.substr(at, 1) == "h") {
        ++at;
        if (format.substr(at, 1) == "h")
            ++at;
    }
    // The format ended before a conversion letter, as in "50%" or "%-5". There is no whole
    // placeholder, and both callers stop scanning.
    if (at >= format.size())
        return std::nullopt;
    char conversion = format[at++];
    switch (conversion) {
    case '@':
        p.kind = '@';
        break;
    case 'd':
    case 'i':
    case 'u':
        p.kind = wide ? 'q' : 'd';
        break;
    case 'f':
        p.kind = 'f';
        break;
    case '%':
        p.kind = '%';
        break;
    default:
        p.kind = 0;
        break;
    }
    // The text runs from the '%' through the conversion letter. It is therefore at least two
    // characters long, which guarantees that the callers' loops move forward.
    p.text = format.substr(start, at - start);
    return p;
}

// Widens the body to the placeholder's width, counted in bytes, and never cuts a longer one. Left
// alignment wins over zero padding, and text is not padded with zeros. Zeros go after the sign: -5
// under "%04d" has two characters to fill and becomes "-005".
std::string pad(std::string body, const Placeholder& p)
{
    if (p.width < 0 || static_cast<int>(body.size()) >= p.width)
        return body;
    std::size_t fill = static_cast<std::size_t>(p.width) - body.size();
    if (p.leftAlign)
        return body + std::string(fill, ' ');
    if (p.zeroPad && p.kind != '@') {
        const std::size_t signLength = (!body.empty() && (body[0] == '-' || body[0] == '+')) ? 1 : 0;
        std::string padded(body, 0, signLength);
        padded.append(fill, '0');
        padded.append(body, signLength, std::string::npos);
        return padded;
    }
    return std::string(fill, ' ') + body;
}

// Prints one argument, or returns nothing when its kind does not suit the placeholder, which makes
// format write the placeholder itself. '@' takes an integer as well as a text; 'd' and 'q' are
// printed alike, since the integer is held at its full width in either case.
std::optional<std::string> fill(const Placeholder& p, const FormatArg& arg)
{
    switch (p.kind) {
    case '@':
        if (const auto* text = arg.text())
            return pad(*text, p);
        if (const auto* number = arg.integer())
            return pad(std::to_string(*number), p);
        return std::nullopt;
    case 'd':
    case 'q':
        if (const auto* number = arg.integer()) {
            std::string body = p.plus && *number >= 0 ? "+" : "";
            body += std::to_string(*number);
            return pad(std::move(body), p);
        }
        return std::nullopt;
    case 'f':
        if (const auto* real = arg.real()) {
            char buffer[64];
            // Without a precision, six decimals are printed, as printf does. The cap of 20 keeps
            // most of the 64-byte buffer for the digits before the point.
            int precision = p.precision < 0 ? 6 : std::min(p.precision, 20);
            std::snprintf(buffer, sizeof buffer, p.plus ? "%+.*f" : "%.*f", precision, *real);
            return pad(buffer, p);
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::mutex localeMutex;
std::string numberLocaleName;
std::atomic<uint64_t> numberLocaleGeneration { 0 };

icu::Locale groupingLocale()
{
    // The name is read under the lock because setNumberLocale may replace the string on another
    // thread at the same moment.
    std::lock_guard lock(localeMutex);
    if (!numberLocaleName.empty())
        return icu::Locale(numberLocaleName.c_str());
    // A machine without a chosen locale reports the POSIX one, which does not
    // group digits; amounts are always shown grouped, so take the English rule.
    icu::Locale device = icu::Locale::getDefault();
    std::string_view name = device.getName();
    if (name.empty() || name == "en_US_POSIX" || name == "c" || name == "root")
        return icu::Locale("en_US");
    return device;
}

// Gives an empty text when the time cannot be broken down or the result does not fit the buffer,
// as strftime then returns 0. localtime_r fills the caller's own struct, so threads do not
// overwrite each other's result.
std::string formatLocalTime(std::time_t seconds, const char* pattern)
{
    std::tm parts {};
    if (!localtime_r(&seconds, &parts))
        return {};
    char buffer[64];
    std::size_t length = std::strftime(buffer, sizeof buffer, pattern, &parts);
    return std::string(buffer, length);
}

} // namespace

std::string Util::format(std::string_view format, const std::vector<FormatArg>& args)
{
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t next = 0;
    std::size_t at = 0;
    while (at < format.size()) {
        std::size_t percent = format.find('%', at);
        // When no '%' is left, percent is npos and the count is larger than what remains, so
        // substr yields the whole rest.
        out.append(format.substr(at, percent - at));
        if (percent == std::string_view::npos)
            break;
        auto placeholder = parsePlaceholder(format, percent);
        if (!placeholder) {
            out.append(format.substr(percent));
            break;
        }
        at = percent + placeholder->text.size();
        if (placeholder->kind == '%') {
            out.push_back('%');
            continue;
        }
        // An unknown conversion uses up no argument; the next placeholder still gets args[next].
        if (placeholder->kind == 0) {
            out.append(placeholder->text);
            continue;
        }
        std::optional<std::string> filled;
        if (next < args.size())
            filled = fill(*placeholder, args[next]);
        // The argument counts as used even when it did not fit, which keeps later ones in place:
        // "%d %@" with the texts "a" and "b" gives "%d b".
        ++next;
        out.append(filled ? *filled : std::string(placeholder->text));
    }
    return out;
}

// Reads the format with the same parser as format, so "%@ %d, %lld%%" gives "@dq". A conversion
// that cannot be filled shows as '?', and an unfinished placeholder at the end is left out.
std::string Util::placeholdersOf(std::string_view format)
{
    std::string kinds;
    std::size_t at = 0;
    while ((at = format.find('%', at)) != std::string_view::npos) {
        auto placeholder = parsePlaceholder(format, at);
        if (!placeholder)
            break;
        at += placeholder->text.size();
        if (placeholder->kind == '%')
            continue;
        kinds.push_back(placeholder->kind ? placeholder->kind : '?');
    }
    return kinds;
}

void Util::setNumberLocale(std::string localeName)
{
    std::lock_guard lock(localeMutex);
    numberLocaleName = std::move(localeName);
    // Raised after the name is stored, so a thread that sees the new generation also finds the new
    // name.
    numberLocaleGeneration.fetch_add(1);
}

std::string Util::formatNumber(int64_t amount)
{
    // A formatter is costly to make, and not to be shared between threads: each
    // thread keeps its own until the locale changes.
    struct Cached {
        uint64_t generation = UINT64_MAX;
        std::unique_ptr<icu::NumberFormat> formatter;
    };
    thread_local Cached cached;
    // Loaded before the locale is read. If the locale changes in between, the formatter is filed
    // under the older generation and simply built again at the next call; the other order could
    // keep an outdated one.
    const uint64_t generation = numberLocaleGeneration.load();
    if (cached.generation != generation || !cached.formatter) {
        UErrorCode status = U_ZERO_ERROR;
        cached.formatter.reset(icu::NumberFormat::createInstance(groupingLocale(), status));
        cached.generation = generation;
        // Without a formatter the amount is printed ungrouped, and the next call tries again.
        if (U_FAILURE(status))
            cached.formatter.reset();
    }
    if (!cached.formatter)
        return std::to_string(amount);
    icu::UnicodeString text;
    cached.formatter->format(static_cast<int64_t>(amount), text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

std::string Util::getDateWithLong(int64_t milliseconds)
{
    return formatLocalTime(static_cast<std::time_t>(milliseconds / 1000), "%H:%M:%S %d/%m/%Y");
}

std::string Util::getDateString(std::chrono::system_clock::time_point date)
{
    return formatLocalTime(std::chrono::system_clock::to_time_t(date), "%d/%m/%Y");
}

std::string Util::getDateStringWithDay(int day, int month, int year)
{
    // The calendar's own fields count months from 0 and years from 1900; a number
    // at the edge of int would overflow on the way there, and is no date at all.
    const int64_t monthField = int64_t { month } - 1;
    const int64_t yearField = int64_t { year } - 1900;
    if (monthField < INT_MIN || yearField < INT_MIN)
        return {};
    std::tm parts {};
    parts.tm_mday = day;
    parts.tm_mon = static_cast<int>(monthField);
    parts.tm_year = static_cast<int>(yearField);
    parts.tm_hour = 12; // midday: no daylight-saving change moves it to another day
    parts.tm_isdst = -1;
    // mktime normalises fields that are out of range: day 31, month 2 of 2023 becomes 03/03/2023.
    // It returns -1 when the time cannot be represented.
    std::time_t when = std::mktime(&parts);
    if (when == static_cast<std::time_t>(-1))
        return {};
    return formatLocalTime(when, "%d/%m/%Y");
}

// Parts of a second are dropped: 125999 gives 2 minutes and 125 % 60 = 5 seconds, "02:05". Minutes
// do not wrap into hours, so 6000000 gives "100:00".
std::string Util::convertIntToQuotaTime(int32_t milliseconds)
{
    int32_t minutes = milliseconds / 60000;
    int32_t seconds = milliseconds / 1000 % 60;
    return format("%02d:%02d", { minutes, seconds });
}

std::string Util::formatStatusOnlineWithRoomId(int8_t roomId, int8_t boardId, int8_t gameId)
{
    const GameInfo* game = GameRegistry::find(gameId);
    if (!game || game->statusKey.empty())
        return "";
    const std::string key(game->statusKey);
    auto& resources = Resources::getInstance();
    // The arguments must keep the order of the placeholders: label, number, label, number, game
    // name. A missing language entry becomes an empty text and does not shift the others.
    return format("%@ %d, %@ %d, %@",
        { resources.getNameWithKey("VURO_WhatRoom").value_or(""), int { roomId },
            resources.getNameWithKey("VURO_WhatBoard").value_or(""), int { boardId },
            resources.getNameWithKey(key).value_or("") });
}

bool Util::isPad() { return platform::Device::isPad(); }

void Util::callRung()
{
    if (UIController::rung())
        platform::SystemSound::shared().playSystemSound(platform::SystemSound::vibrateSoundID);
}

bool Util::connectedToInternet()
{
    // Without a configured probe the answer is false and no request is made.
    auto probe = Resources::getInstance().configText("InternetProbe");
    if (!probe)
        return false;
    return platform::HttpClient().get(*probe).has_value();
}

std::unique_ptr<platform::HttpFetch> Util::testInternetConnection(std::function<void(bool online)> done)
{
    const auto probe = Resources::getInstance().configText("InternetProbe");
    // The caller owns the fetch and must keep it for as long as it wants the answer. Only the
    // presence of an answer is passed on; its content is dropped.
    return std::make_unique<platform::HttpFetch>(probe.value_or(""), kInternetTestTimeoutSeconds,
        [done = std::move(done)](std::optional<platform::HttpResponse> answer) { done(answer.has_value()); });
}

std::string Util::getNetworkType()
{
    auto reachability = platform::Reachability::reachabilityForLocalWiFi();
    reachability.startNotifier();
    // A single reading taken at the call; the reachability object is local and gone on return, so
    // later changes are not followed.
    switch (reachability.currentReachabilityStatus()) {
    case platform::Reachability::ReachableViaWiFi:
        return "WIFI";
    case platform::Reachability::ReachableViaWWAN:
        return "GPRS/3G";
    default:
        return "Others";
    }
}
