/*
 * Converts calendar fields to and from seconds since 0001-01-01, reads and writes them as ISO
 * text, and supplies a steady and a local clock. Both conversions go through a day count whose
 * years start in March, which puts the leap day last. Fields carry no time zone.
 */
#include "engine/runtime/Clocks.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

// Days from 0001-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm).
long long DaysFromCivil(int y, int m, int d) {
    // January and February belong to the year before. 0001-01-01 becomes year 0, day 306 from 1
    // March, hence the 306 taken off at the end.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153LL * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 306;  // 0001-01-01 is day 0
}

void CivilFromDays(long long z, int& y, int& m, int& d) {
    z += 306;
    // Rounds down for negative days too, so doe stays within 0 to 146096.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    // Takes out leap days before dividing. The last term matters on an era's final day: 146096 -
    // 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

bool ValidDate(int y, int m, int d) {
    // The month is checked before it indexes the table.
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return d <= days[m - 1] + (m == 2 && leap ? 1 : 0);
}

}  // namespace

// The starting point is arbitrary, so only differences between two readings mean anything.
double SteadyFrameClock::Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double LocalDateTime::TotalSeconds() const {
    const long long days = DaysFromCivil(year, month, day);
    return static_cast<double>(days) * 86400.0 + hour * 3600.0 + minute * 60.0 + second +
           millisecond / 1000.0;
}

LocalDateTime LocalDateTime::FromTotalSeconds(double seconds) {
    // Rounds to the nearest millisecond, which absorbs the double's error: around the year 2000
    // its steps are about 8 microseconds.
    const double wholeMillis = std::floor(seconds * 1000.0 + 0.5);
    const long long millis = static_cast<long long>(wholeMillis);
    long long days = millis / 86400000LL;
    long long rest = millis % 86400000LL;
    // Division truncates towards zero, so times before day 0 borrow a day: -1 ms becomes day -1
    // with 86399999 ms left.
    if (rest < 0) {
        rest += 86400000LL;
        --days;
    }
    LocalDateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600000);
    t.minute = static_cast<int>(rest / 60000 % 60);
    t.second = static_cast<int>(rest / 1000 % 60);
    t.millisecond = static_cast<int>(rest % 1000);
    return t;
}

int LocalDateTime::DayOfYear() const {
    return static_cast<int>(DaysFromCivil(year, month, day) - DaysFromCivil(year, 1, 1)) + 1;
}

std::string LocalDateTime::ToIsoString() const {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", year, month, day, hour,
                  minute, second, millisecond);
    return text;
}

std::optional<LocalDateTime> LocalDateTime::ParseIso(std::string_view text) {
    // Accepts digits alone, no sign or space, and writes `out` only on success.
    const auto digits = [&](std::size_t at, std::size_t count, int& out) {
        if (at + count > text.size()) return false;
        int value = 0;
        for (std::size_t i = at; i < at + count; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            value = value * 10 + (text[i] - '0');
        }
        out = value;
        return true;
    };
    LocalDateTime t;
    const bool shapeOk = text.size() >= 19 && text[4] == '-' && text[7] == '-' && text[10] == 'T' &&
                         text[13] == ':' && text[16] == ':';
    if (!shapeOk || !digits(0, 4, t.year) || !digits(5, 2, t.month) || !digits(8, 2, t.day) ||
        !digits(11, 2, t.hour) || !digits(14, 2, t.minute) || !digits(17, 2, t.second)) {
        return std::nullopt;
    }
    // Either no fraction or exactly three digits; a zone suffix is refused.
    if (text.size() == 23) {
        if (text[19] != '.' || !digits(20, 3, t.millisecond)) return std::nullopt;
    } else if (text.size() != 19) {
        return std::nullopt;
    }
    // Refuses 1900-02-29, hour 24 and a leap second of 60.
    if (!ValidDate(t.year, t.month, t.day) || t.hour > 23 || t.minute > 59 || t.second > 59) {
        return std::nullopt;
    }
    return t;
}

// Positive when b is later. Measures wall time, so a daylight saving change between them shows up
// in the result.
double SecondsBetween(const LocalDateTime& a, const LocalDateTime& b) {
    return b.TotalSeconds() - a.TotalSeconds();
}

LocalDateTime SystemLocalClock::Now() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Taken from the same reading as the seconds, so the two cannot straddle a tick.
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    // tm counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
            local.tm_min,         local.tm_sec,     static_cast<int>(millis)};
}

}  // namespace engine
