#pragma once

#include "app/FormatArg.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class HttpFetch;
}

// Formatting and device helpers that many screens and handlers share. No state
// beyond the locale used for number grouping.
class Util {
public:
    // Fills an Objective-C style format (%@, %d, %i, %qi, %lld, %f, %.2f, %2d,
    // %02d, %%) from `args`, in order. Formats come from the language tables, so
    // nothing is trusted: a placeholder without an argument, or with an argument
    // of the wrong kind, is written out as it stands instead of being filled.
    static std::string format(std::string_view format, const std::vector<FormatArg>& args);
    static std::string format(std::string_view fmt, std::initializer_list<FormatArg> args)
    {
        return format(fmt, std::vector<FormatArg>(args));
    }
    // The placeholders of a format in order, as one letter each: '@' text,
    // 'd' 32-bit integer, 'q' 64-bit integer, 'f' real. "%%" is not one.
    static std::string placeholdersOf(std::string_view format);

    // `amount` grouped by thousands with the separator of the device's locale.
    static std::string formatNumber(int64_t amount);
    // The locale whose grouping formatNumber uses; empty: the device's.
    static void setNumberLocale(std::string localeName);

    // "HH:mm:ss dd/MM/yyyy" of whole seconds (truncated) in the device's time zone.
    static std::string getDateWithLong(int64_t milliseconds);
    // "dd/MM/yyyy" in the device's time zone.
    static std::string getDateString(std::chrono::system_clock::time_point date);
    // The date of those numbers in the current calendar, as "dd/MM/yyyy"; out of
    // range numbers roll over as the calendar does (31/2 is early March).
    static std::string getDateStringWithDay(int day, int month, int year);
    // A two-player game's remaining time quota as "mm:ss".
    static std::string convertIntToQuotaTime(int32_t milliseconds);

    // Vibrates, while the vibration setting is on.
    static void callRung();
    // Fetches the configured probe page ("InternetProbe"); true when any answer
    // came back. Blocks the calling thread up to the HTTP time-out.
    static bool connectedToInternet();
    // The same test on a worker thread, so the window keeps drawing the waiting
    // dialog: `done` runs on the main thread, with false also when no answer came
    // within the time-out. Destroying the returned fetch drops the answer.
    static std::unique_ptr<platform::HttpFetch> testInternetConnection(std::function<void(bool online)> done);
    static constexpr double kInternetTestTimeoutSeconds = 10;
    // "WIFI" on a local Wi-Fi network, "GPRS/3G" on a cellular one, else "Others".
    static std::string getNetworkType();

    // Whether the client shows itself as a tablet.
    static bool isPad();

    // Where a friend plays: room, board and the game's name; empty for a game
    // without a name in the friend status.
    static std::string formatStatusOnlineWithRoomId(int8_t roomId, int8_t boardId, int8_t gameId);
};
