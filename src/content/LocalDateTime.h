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

  // The calendar clock's current local time (the device's unless it has been set).
  static LocalDateTime Now();
  // Midnight at the start of the following day.
  LocalDateTime NextMidnight() const;
  bool IsValid() const;

  // "MM/dd/yyyy HH:mm:ss".
  std::string ToText() const;
  // Exactly that pattern with a real date and time; nullopt otherwise.
  static std::optional<LocalDateTime> FromText(std::string_view text);
};
