/*
 * Converts between the calendar clock's time, six plain integers and the fixed 19-character text.
 * Parsing checks the layout, then the digits, then IsValid, so text that gets through is a real
 * date and time. Month lengths and leap years are left to std::chrono.
 */
#include "content/LocalDateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "platform/device/CalendarClock.h"

namespace {

// A sign, a space or any other non-digit fails the read and may leave out half built, so callers
// drop the value on false. "27" builds up as 2, then 2 * 10 + 7.
bool ReadDigits(std::string_view text, std::size_t at, std::size_t count, int& out) {
  if (at + count > text.size()) return false;
  out = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    out = out * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

LocalDateTime LocalDateTime::Now() {
  using namespace std::chrono;
  const Platform::LocalSeconds now = Platform::CalendarClock::Now();
  // Cutting to whole days gives the date; what remains after subtracting it is the time since
  // midnight.
  const local_days date = floor<days>(now);
  const year_month_day ymd{date};
  const hh_mm_ss<seconds> time{now - date};
  return {static_cast<int>(ymd.year()),
          static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day())),
          static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()),
          static_cast<int>(time.seconds().count())};
}

LocalDateTime LocalDateTime::NextMidnight() const {
  using namespace std::chrono;
  const sys_days today =
      year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                     std::chrono::day{static_cast<unsigned>(day)}};
  // Adding to a count of days rolls over months and years: 02/28/2024 gives 02/29/2024, and
  // 12/31/2024 gives 01/01/2025.
  const year_month_day next{today + days{1}};
  const LocalDateTime midnight{static_cast<int>(next.year()),
                               static_cast<int>(static_cast<unsigned>(next.month())),
                               static_cast<int>(static_cast<unsigned>(next.day())),
                               0,
                               0,
                               0};
  // Comparison starts with the year, so a midnight in year 10000 lies above Latest() and becomes
  // it.
  return std::clamp(midnight, Earliest(), Latest());
}

bool LocalDateTime::IsValid() const {
  using namespace std::chrono;
  const year_month_day date{std::chrono::year{year},
                            std::chrono::month{static_cast<unsigned>(month)},
                            std::chrono::day{static_cast<unsigned>(day)}};
  // date.ok() refuses days the month lacks, such as 02/30.
  return year >= 1 && year <= 9999 && date.ok() && hour >= 0 && hour < 24 && minute >= 0 &&
         minute < 60 && second >= 0 && second < 60;
}

std::string LocalDateTime::ToText() const {
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", month, day, year, hour, minute, second);
}

std::optional<LocalDateTime> LocalDateTime::FromText(std::string_view text) {
  // MM/dd/yyyy HH:mm:ss
  if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':')
    return std::nullopt;
  LocalDateTime t;
  if (!ReadDigits(text, 0, 2, t.month) || !ReadDigits(text, 3, 2, t.day) ||
      !ReadDigits(text, 6, 4, t.year) || !ReadDigits(text, 11, 2, t.hour) ||
      !ReadDigits(text, 14, 2, t.minute) || !ReadDigits(text, 17, 2, t.second))
    return std::nullopt;
  // Digits alone would let 13/45/2024 through.
  if (!t.IsValid()) return std::nullopt;
  return t;
}
