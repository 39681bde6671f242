// The player's progress text (USER_DATA): read, written as a save writes it, read again.
#include <cstddef>
#include <cstdint>

#include "RoundTrip.h"
#include "content/UserDataJson.h"

namespace {

using FuzzRoundTrip::Bits;

// Both times are compared by their bits; the other fields print as they are.
std::string Describe(const StageSaveData& s) {
  return fmt::format("{} {} {} {} {} {} {} {} {} {} {} {}", s.storyID, s.orderInStory, s.stageID,
                     s.starAcquired, s.isCompleted, s.isUnlocked, Bits(s.timeLeft), s.score,
                     Bits(s.totalTimePlayedSec), s.defeatCountBeforeFirstWin, s.totalHintUsed,
                     s.totalReviveUsed);
}

// Each map key is printed next to what it holds. A story that comes back under a different key is
// therefore a difference even if its own storyID is unchanged.
std::string Describe(const UserData& d) {
  std::string text = fmt::format("'{}' hints {} played {} days {} daily ", d.version,
                                 d.hintAcquired, d.stagesPlayed, d.daysOpened);
  // An absent time prints "none", so losing the time, or gaining one, is seen as well as a changed
  // one.
  if (const auto& t = d.timeUntilNextDailyStage)
    text +=
        fmt::format("{}-{}-{} {}:{}:{}", t->year, t->month, t->day, t->hour, t->minute, t->second);
  else
    text += "none";
  for (const auto& [key, story] : d.storySaves) {
    text += fmt::format(" story '{}' {} {} {{", key, story->storyID, story->isUnlocked);
    for (const auto& [order, stage] : story->stageSaves)
      text += fmt::format(" '{}': {};", order, Describe(*stage));
    text += " }";
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const auto first = UserDataJson::FromText(FuzzRoundTrip::Text(data, size), error);
  if (!first) return 0;
  // ToText is the program's own writer, so this checks it together with FromText. A field both of
  // them ignore would still match, provided the first read leaves the same default as the second.
  const std::string written = UserDataJson::ToText(*first);
  const auto second = UserDataJson::FromText(written, error);
  // FromText answers a refused text with null.
  FuzzRoundTrip::RequireRead(second != nullptr, error, written);
  FuzzRoundTrip::RequireSame(Describe(*first), Describe(*second), written);
  // The stored form is one text per tree: what was written is written again byte for byte.
  FuzzRoundTrip::RequireSame(written, UserDataJson::ToText(*second), written);
  return 0;
}
