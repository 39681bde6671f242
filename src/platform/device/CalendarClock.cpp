/*
 * Reads a calendar time in one of two modes: a set clock adds the game time elapsed since its
 * anchor, an unset one adds an offset to the device's local time. Both sums are kept as double
 * seconds and become whole, clamped seconds only on reading. The static reading goes through one
 * file-level pointer, which does not own the clock it names.
 */
#include "platform/device/CalendarClock.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace Platform {

namespace {

CalendarClock* current = nullptr;

// Takes digits only, so a sign or space fails; `out` may hold a partial value after a failure.
bool ReadNumber(std::string_view text, std::size_t at, std::size_t count, int& out) {
  if (at + count > text.size()) return false;
  out = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    out = out * 10 + (text[i] - '0');
  }
  return true;
}

double ToSeconds(LocalSeconds at) {
  return static_cast<double>(at.time_since_epoch().count());
}

// Floors rather than truncates, so times before 1970 also round backwards: -0.5 becomes -1, not 0.
LocalSeconds FromSeconds(double seconds) {
  return LocalSeconds{std::chrono::seconds{static_cast<long long>(std::floor(seconds))}};
}

}  // namespace

CalendarClock::CalendarClock(std::function<double()> elapsedSeconds)
    : elapsedSeconds_(std::move(elapsedSeconds)) {}

CalendarClock::~CalendarClock() {
  // Destroying a clock that is not the current one leaves the current one in place.
  if (current == this) current = nullptr;
}

void CalendarClock::MakeCurrent() {
  current = this;
}

void CalendarClock::ClearCurrent() {
  current = nullptr;
}

CalendarClock* CalendarClock::Current() {
  return current;
}

LocalSeconds CalendarClock::Now() {
  return current ? current->Read() : Clamp(DeviceNow());
}

LocalSeconds CalendarClock::Clamp(LocalSeconds at) {
  using namespace std::chrono;
  const LocalSeconds first = local_days{year{kFirstYear} / January / 1};
  const LocalSeconds last =
      local_days{year{kLastYear} / December / 31} + hours{23} + minutes{59} + seconds{59};
  return std::clamp(at, first, last);
}

LocalSeconds CalendarClock::DeviceNow() {
  using namespace std::chrono;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // `tm_year` counts from 1900 and `tm_mon` from 0: March 2024 arrives as 124 and 2.
  const local_days date{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
  return date + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
}

LocalSeconds CalendarClock::Read() const {
  // Set to second 1000 when the game clock read 20, it reads 1005 at 25.5.
  if (anchor_) return Clamp(FromSeconds(*anchor_ + (Elapsed() - anchorElapsed_)));
  return Clamp(FromSeconds(ToSeconds(DeviceNow()) + offset_));
}

void CalendarClock::Set(LocalSeconds at) {
  anchor_ = ToSeconds(at);
  anchorElapsed_ = Elapsed();
}

void CalendarClock::Advance(double seconds) {
  // The stored value is not clamped, so an advance past the edge must be undone in full before the
  // reading moves again.
  if (anchor_)
    *anchor_ += seconds;
  else
    offset_ += seconds;
}

std::optional<LocalSeconds> CalendarClock::ParseIso(std::string_view text) {
  using namespace std::chrono;
  // The length check comes first because the fixed indexes below rely on it.
  if (text.size() != 16 && text.size() != 19) return std::nullopt;
  if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':') return std::nullopt;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (!ReadNumber(text, 0, 4, y) || !ReadNumber(text, 5, 2, mo) || !ReadNumber(text, 8, 2, d) ||
      !ReadNumber(text, 11, 2, h) || !ReadNumber(text, 14, 2, mi))
    return std::nullopt;
  if (text.size() == 19 && (text[16] != ':' || !ReadNumber(text, 17, 2, s))) return std::nullopt;
  const year_month_day date{year{y}, month{static_cast<unsigned>(mo)},
                            day{static_cast<unsigned>(d)}};
  // `ok()` rejects days such as 30 February but accepts year 0, hence the separate test.
  if (y < 1 || !date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
  return local_days{date} + hours{h} + minutes{mi} + seconds{s};
}

std::string CalendarClock::ToIso(LocalSeconds at) {
  using namespace std::chrono;
  const local_days date = floor<days>(at);
  const year_month_day ymd{date};
  const hh_mm_ss<seconds> time{at - date};
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(ymd.year()),
                     static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                     time.hours().count(), time.minutes().count(), time.seconds().count());
}

}  // namespace Platform
