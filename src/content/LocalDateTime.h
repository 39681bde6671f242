#pragma once
// A local wall-clock date and time without a zone, to the second, as the daily clock keeps it.
#include <compare>
#include <optional>
#include <string>
#include <string_view>

struct LocalDateTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  auto operator<=>(const LocalDateTime&) const = default;

  // The first and last moments the stored pattern's four-digit year can hold.
  static constexpr LocalDateTime Earliest() { return {1, 1, 1, 0, 0, 0}; }
  static constexpr LocalDateTime Latest() { return {9999, 12, 31, 23, 59, 59}; }

  // The calendar clock's current local time (the device's unless it has been set).
  static LocalDateTime Now();
  // Midnight at the start of the following day; on the last day the pattern can hold, which has
  // no following midnight it could write, that day's last second.
  LocalDateTime NextMidnight() const;
  bool IsValid() const;

  // "MM/dd/yyyy HH:mm:ss".
  std::string ToText() const;
  // Exactly that pattern with a real date and time; nullopt otherwise.
  static std::optional<LocalDateTime> FromText(std::string_view text);
};
