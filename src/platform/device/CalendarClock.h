#pragma once
// The calendar clock: the local date and time the game reads (daily stages, the hour in boot
// analytics). It is the device's clock unless someone sets it (--now, the bridge's clock
// command, tests); a set time then runs on with the game's own clock, so a virtual clock moves
// it frame by frame exactly as it moves everything else. It reads only times of the years 1 to
// 9999, the years a stored four-digit date can hold: set or moved past them it stays at their
// edge.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

using LocalSeconds = std::chrono::local_seconds;

class CalendarClock {
 public:
  // `elapsedSeconds` reads the game's clock; without it a set time stands still.
  explicit CalendarClock(std::function<double()> elapsedSeconds = nullptr);
  ~CalendarClock();
  CalendarClock(const CalendarClock&) = delete;
  CalendarClock& operator=(const CalendarClock&) = delete;

  // The clock of this run; without one, Now() is the device's clock.
  void MakeCurrent();
  static void ClearCurrent();
  static CalendarClock* Current();
  static LocalSeconds Now();
  static LocalSeconds DeviceNow();

  LocalSeconds Read() const;
  // From here on the clock reads `at`, running on with the game's clock.
  void Set(LocalSeconds at);
  // Moves the clock by `seconds` (negative goes back), whether set or following the device.
  void Advance(double seconds);
  bool IsSet() const { return anchor_.has_value(); }

  static constexpr int kFirstYear = 1;
  static constexpr int kLastYear = 9999;
  // `at` brought into the years the clock reads.
  static LocalSeconds Clamp(LocalSeconds at);

  // "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS", a real date and time; nullopt otherwise.
  static std::optional<LocalSeconds> ParseIso(std::string_view text);
  // "YYYY-MM-DDTHH:MM:SS".
  static std::string ToIso(LocalSeconds at);

 private:
  double Elapsed() const { return elapsedSeconds_ ? elapsedSeconds_() : 0.0; }

  std::function<double()> elapsedSeconds_;
  // Set: the time it was set to (plus advances) and the game clock at that moment.
  std::optional<double> anchor_;
  double anchorElapsed_ = 0;
  // Following the device: the advances so far.
  double offset_ = 0;
};

}  // namespace Platform
