#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Monotonic seconds for frame timing.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    virtual double Now() = 0;
};

class SteadyFrameClock final : public FrameClock {
public:
    double Now() override;
};

class ManualFrameClock final : public FrameClock {
public:
    double Now() override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_ = 0;
};

// A civil local date and time, as the phone's clock shows it. Arithmetic is
// naive civil time (every day has 86,400 s), so day rules stay exact.
struct LocalDateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    // Seconds since 0001-01-01 00:00:00 in naive civil time.
    double TotalSeconds() const;
    static LocalDateTime FromTotalSeconds(double seconds);
    LocalDateTime AddSeconds(double seconds) const { return FromTotalSeconds(TotalSeconds() + seconds); }
    LocalDateTime Date() const { return {year, month, day, 0, 0, 0, 0}; }
    int DayOfYear() const;

    // "yyyy-MM-ddTHH:mm:ss.fff", the same in every locale.
    std::string ToIsoString() const;
    // Accepts what ToIsoString writes, with or without the fraction; nothing on any other text.
    static std::optional<LocalDateTime> ParseIso(std::string_view text);

    auto operator<=>(const LocalDateTime&) const = default;
};

// Seconds from a to b.
double SecondsBetween(const LocalDateTime& a, const LocalDateTime& b);

class LocalClock {
public:
    virtual ~LocalClock() = default;
    virtual LocalDateTime Now() = 0;
};

class SystemLocalClock final : public LocalClock {
public:
    LocalDateTime Now() override;
};

class ManualLocalClock final : public LocalClock {
public:
    explicit ManualLocalClock(LocalDateTime now = {2026, 1, 1, 12, 0, 0, 0}) : now_(now) {}
    LocalDateTime Now() override { return now_; }
    void Set(LocalDateTime now) { now_ = now; }
    void Advance(double seconds) { now_ = now_.AddSeconds(seconds); }

private:
    LocalDateTime now_;
};

}  // namespace engine
