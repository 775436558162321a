/*
 * Turns calendar fields, Unix times and text into one count of milliseconds since 1970, and back.
 * From, FromUnixSeconds and Parse all end in FromUnixMilliseconds, which clamps to the supported
 * years. The calendar getters go back through DayOf, and Parse checks its fields before it calls
 * From.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/device.h"
#include "engine/core/strings.h"

namespace potluck {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kLongestSpan = 400'000'000'000;  // seconds; more than any two dates lie apart

// Floors instead of truncating, so that moments before 1970 get the right day: -1 ms is day -1, 31
// December 1969, not day 0.
chrono::sys_days DayOf(DateTime moment) {
  return chrono::floor<chrono::days>(chrono::sys_time(chrono::milliseconds(moment.unixMilliseconds())));
}

chrono::year_month_day CalendarDay(int year, int month, int day) {
  return {chrono::year(year), chrono::month(month), chrono::day(day)};
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  // NaN would pass through the clamp, and llround has no defined result for it.
  if (std::isnan(seconds)) return {};
  return {std::llround(std::clamp<double>(seconds, -kLongestSpan, kLongestSpan) * 1000)};
}

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
  const int64_t days = chrono::sys_days(CalendarDay(year, month, day)).time_since_epoch().count();
  return FromUnixSeconds(((days * 24 + hour) * 60 + minute) * 60 + second);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
  DateTime moment;
  moment.unixMilliseconds_ = std::clamp(milliseconds, kEarliest, kLatest);
  return moment;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  // Clamped before the multiplication, which could otherwise overflow.
  return FromUnixMilliseconds(std::clamp(seconds, -kLongestSpan, kLongestSpan) * 1000);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  if (text.ends_with('Z')) text.remove_suffix(1);
  if (text.size() != 10 && text.size() < 19) return std::nullopt;
  constexpr std::string_view kShape = "0000-00-00T00:00:00.000000000";
  if (text.size() > kShape.size()) return std::nullopt;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    const bool fits = kShape[i] == '0' ? digit : text[i] == kShape[i] || (kShape[i] == 'T' && text[i] == ' ');
    if (!fits) return std::nullopt;
  }

  // The shape's tail supplies what was left out, so each field sits at a fixed place. A bare date
  // gets midnight; a fraction of .25 becomes 250000000, whose first three digits give 250 ms.
  // Digits after those are dropped.
  const std::string full = std::string(text).append(kShape.substr(text.size()));
  const auto field = [&](size_t at, size_t length) { return ParseInt(full.substr(at, length)).value_or(0); };
  const int year = field(0, 4), month = field(5, 2), day = field(8, 2);
  const int hour = field(11, 2), minute = field(14, 2), second = field(17, 2);
  if (!CalendarDay(year, month, day).ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return From(year, month, day, hour, minute, second) + TimeSpan{field(20, 3)};
}

// Both need a current device. LocalNow shifts the moment itself, so its Unix time is off by the
// offset and must not be compared with UtcNow.
DateTime DateTime::UtcNow() { return Device::Current().host().UtcNow(); }
DateTime DateTime::LocalNow() { return UtcNow() + Device::Current().host().info().utcOffset; }

int64_t DateTime::unixSeconds() const {
  return chrono::floor<chrono::seconds>(chrono::milliseconds(unixMilliseconds_)).count();
}

int DateTime::year() const { return static_cast<int>(chrono::year_month_day(DayOf(*this)).year()); }
int DateTime::month() const { return static_cast<int>(unsigned(chrono::year_month_day(DayOf(*this)).month())); }
int DateTime::day() const { return static_cast<int>(unsigned(chrono::year_month_day(DayOf(*this)).day())); }
int DateTime::dayOfWeek() const { return static_cast<int>(chrono::weekday(DayOf(*this)).c_encoding()); }
DateTime DateTime::date() const { return From(year(), month(), day()); }

std::string DateTime::ToString(std::string_view pattern) const {
  const std::pair<std::string_view, int64_t> fields[] = {
      {"yyyy", year()},
      {"MM", month()},
      {"dd", day()},
      {"HH", hour()},
      {"mm", minute()},
      {"ss", second()},
      {"fff", timeOfDay().milliseconds % 1000},
  };
  std::string text(pattern);
  // The width is the number of letters, so month 4 under "MM" gives "04". Only digits are put in,
  // which no later field's letters can match.
  for (const auto& [letters, value] : fields) text = Replace(text, letters, Format("{:0{}}", value, letters.size()));
  return text;
}

}  // namespace potluck
