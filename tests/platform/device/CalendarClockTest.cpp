/*
 * Checks a clock that gives a calendar time, either set by hand and carried on by a game-seconds
 * function, or taken from the device and shifted by advances. Most checks go through text: At()
 * parses an ISO time into the clock, and ToIso() turns what the clock reads back into text to
 * compare. The game time is a local variable that the clock's function captures by reference, so
 * adding to it moves the clock without waiting. The last test covers the process-wide current
 * clock that Now() asks first.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/device/CalendarClock.h"

namespace {

using Platform::CalendarClock;
using Platform::LocalSeconds;

LocalSeconds At(const char* iso) {
  // A text that does not parse is reported with its spelling, and the helper goes on with a zero
  // time, so the calling test still runs to its end instead of reading an empty optional.
  auto at = CalendarClock::ParseIso(iso);
  EXPECT_TRUE(at) << iso;
  return at.value_or(LocalSeconds{});
}

TEST(CalendarClockTest, ReadsAndWritesLocalIsoTimes) {
  struct Case {
    const char* text;
    const char* iso;  // null: refused
  } cases[] = {
      {"2026-12-24T23:10", "2026-12-24T23:10:00"},
      {"2026-12-24T23:10:59", "2026-12-24T23:10:59"},
      {"2028-02-29T00:00", "2028-02-29T00:00:00"},
      {"0001-01-01T00:00", "0001-01-01T00:00:00"},
      {"2026-02-29T00:00", nullptr},  // not a leap year
      {"2026-13-01T00:00", nullptr},
      {"2026-12-32T00:00", nullptr},
      {"2026-12-24T24:00", nullptr},
      {"2026-12-24T23:60", nullptr},
      {"2026-12-24T23:10:60", nullptr},
      {"2026-12-24 23:10", nullptr},
      {"2026-12-24T23:1", nullptr},
      {"2026-12-24T23:10:5", nullptr},
      {"12/24/2026 23:10:00", nullptr},
      {"", nullptr},
      {"2026-1a-24T23:10", nullptr},
  };
  for (const Case& c : cases) {
    const auto at = CalendarClock::ParseIso(c.text);
    // Refused texts stop here, because the lines below read the parsed value.
    if (!c.iso) {
      EXPECT_FALSE(at) << c.text;
      continue;
    }
    ASSERT_TRUE(at) << c.text;
    // Writing gives the seconds even when the text left them out: 23:10 comes back as 23:10:00.
    EXPECT_EQ(CalendarClock::ToIso(*at), c.iso);
  }
}

TEST(CalendarClockTest, ASetTimeRunsOnWithTheGameClock) {
  double gameSeconds = 100;
  CalendarClock clock([&gameSeconds] { return gameSeconds; });
  clock.Set(At("2026-12-24T23:59:58"));
  EXPECT_EQ(CalendarClock::ToIso(clock.Read()), "2026-12-24T23:59:58");
  // 58 plus 1.5 is 59.5, which reads as 59: the fraction is cut, not rounded up.
  gameSeconds += 1.5;
  EXPECT_EQ(CalendarClock::ToIso(clock.Read()), "2026-12-24T23:59:59");
  gameSeconds += 0.5;  // the half seconds add up across midnight
  EXPECT_EQ(CalendarClock::ToIso(clock.Read()), "2026-12-25T00:00:00");
  // Two days and one hour from midnight on the 25th give 01:00 on the 27th.
  clock.Advance(86400 * 2 + 3600);
  EXPECT_EQ(CalendarClock::ToIso(clock.Read()), "2026-12-27T01:00:00");
  clock.Advance(-7200);
  EXPECT_EQ(CalendarClock::ToIso(clock.Read()), "2026-12-26T23:00:00");
  // Setting again starts from the new time at the game clock's present reading.
  gameSeconds += 1000;
  clock.Set(At("2027-01-01T12:00"));
  EXPECT_EQ(CalendarClock::ToIso(clock.Read()), "2027-01-01T12:00:00");
}

TEST(CalendarClockTest, StaysWithinTheYearsAFourDigitDateHolds) {
  double gameSeconds = 0;
  CalendarClock clock([&gameSeconds] { return gameSeconds; });
  struct Case {
    const char* set;
    double advance;
    const char* reads;
  } cases[] = {
      {"9999-12-31T09:00", 0, "9999-12-31T09:00:00"},
      {"9999-12-31T23:59:59", 1, "9999-12-31T23:59:59"},
      {"9999-12-31T09:00", 86400.0 * 365 * 100, "9999-12-31T23:59:59"},
      {"0001-01-01T00:00", -1, "0001-01-01T00:00:00"},
      {"0001-01-01T12:00", -86400.0 * 365 * 100, "0001-01-01T00:00:00"},
  };
  // One clock serves all the cases, so each Set() must also wipe the advance before it; a leap of
  // 100 years left over would spoil the next case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    clock.Set(At(c.set));
    clock.Advance(c.advance);
    EXPECT_EQ(CalendarClock::ToIso(clock.Read()), c.reads);
  }
  // Running on past the end with the game's clock, too.
  clock.Set(At("9999-12-31T23:59:58"));
  // 23:59:58 plus 5 seconds would fall in the year 10000, so the reading stops at the last second
  // of 9999.
  gameSeconds += 5;
  EXPECT_EQ(CalendarClock::ToIso(clock.Read()), "9999-12-31T23:59:59");
}

TEST(CalendarClockTest, UnsetItFollowsTheDeviceClockPlusItsAdvances) {
  CalendarClock clock;
  EXPECT_FALSE(clock.IsSet());
  // The device clock keeps moving during the test, so the reading is held between one taken before
  // it and one taken after it, both shifted by the same day.
  const auto before = CalendarClock::DeviceNow();
  clock.Advance(86400);
  const auto read = clock.Read();
  const auto after = CalendarClock::DeviceNow();
  EXPECT_GE(read, before + std::chrono::seconds(86400));
  EXPECT_LE(read, after + std::chrono::seconds(86400));
}

TEST(CalendarClockTest, NowReadsTheCurrentClockOnlyWhileItIsCurrent) {
  {
    CalendarClock clock;
    clock.Set(At("2030-06-01T08:30"));
    clock.MakeCurrent();
    EXPECT_EQ(CalendarClock::Current(), &clock);
    EXPECT_EQ(CalendarClock::ToIso(CalendarClock::Now()), "2030-06-01T08:30:00");
  }
  // A destroyed clock stops being current; Now() is the device's again.
  EXPECT_EQ(CalendarClock::Current(), nullptr);
  // Two separate readings of the device clock can differ a little, so up to two seconds are
  // allowed.
  const auto now = CalendarClock::Now();
  EXPECT_LE(std::chrono::abs(now - CalendarClock::DeviceNow()), std::chrono::seconds(2));
}

}  // namespace
