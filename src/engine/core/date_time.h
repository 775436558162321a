// Dates and spans of time, to the millisecond. Dates are UTC.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace potluck {

struct TimeSpan {
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

  double totalSeconds() const { return static_cast<double>(milliseconds) / 1000; }
  double totalMinutes() const { return totalSeconds() / 60; }
  double totalHours() const { return totalSeconds() / 3600; }

  // The parts of "2 days, 03:04:05". Those of a negative span are negative.
  int days() const { return static_cast<int>(milliseconds / 86'400'000); }
  int hours() const { return static_cast<int>(milliseconds / 3'600'000 % 24); }
  int minutes() const { return static_cast<int>(milliseconds / 60'000 % 60); }
  int seconds() const { return static_cast<int>(milliseconds / 1000 % 60); }

  auto operator<=>(const TimeSpan&) const = default;
  TimeSpan operator+(TimeSpan other) const { return {milliseconds + other.milliseconds}; }
  TimeSpan operator-(TimeSpan other) const { return {milliseconds - other.milliseconds}; }

  int64_t milliseconds = 0;
};

// A moment of the years 1 to 9999; arithmetic stops at those ends. The default is the earliest, and stands for "never".
class DateTime {
 public:
  DateTime() = default;
  static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime FromUnixMilliseconds(int64_t milliseconds);
  static DateTime FromUnixSeconds(int64_t seconds);
  // Reads "2031-04-09", "2031-04-09 17:05:00" or "2031-04-09T17:05:00.250Z".
  static std::optional<DateTime> Parse(std::string_view text);

  static DateTime UtcNow();    // the phone's own clock
  static DateTime LocalNow();  // the same, as the phone's time zone shows it

  int64_t unixMilliseconds() const { return unixMilliseconds_; }
  int64_t unixSeconds() const;
  int year() const;
  int month() const;
  int day() const;
  int dayOfWeek() const;  // Sunday is 0
  int hour() const { return timeOfDay().hours(); }
  int minute() const { return timeOfDay().minutes(); }
  int second() const { return timeOfDay().seconds(); }
  DateTime date() const;  // that day's midnight
  TimeSpan timeOfDay() const { return *this - date(); }

  // The pattern's "yyyy", "MM", "dd", "HH", "mm", "ss" and "fff" are replaced; the rest stands.
  std::string ToString(std::string_view pattern = "yyyy-MM-ddTHH:mm:ss.fffZ") const;

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

  auto operator<=>(const DateTime&) const = default;
  DateTime operator+(TimeSpan span) const { return FromUnixMilliseconds(unixMilliseconds_ + span.milliseconds); }
  DateTime operator-(TimeSpan span) const { return FromUnixMilliseconds(unixMilliseconds_ - span.milliseconds); }
  TimeSpan operator-(DateTime other) const { return {unixMilliseconds_ - other.unixMilliseconds_}; }

 private:
  static constexpr int64_t kEarliest = -62'135'596'800'000;
  static constexpr int64_t kLatest = 253'402'300'799'999;

  int64_t unixMilliseconds_ = kEarliest;
};

}  // namespace potluck
