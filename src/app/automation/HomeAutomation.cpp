/*
 * Adds two things to the automation bridge: a "clock" command that moves and reads the calendar
 * clock, and a "home" state field that describes the home screen. The command keeps a reference to
 * the clock, so the clock must live for as long as the bridge can run the handler. The state field
 * keeps nothing and looks the home screen up again on each request. Its tiles come from the story
 * or the daily list, both cut down to what the scroll window shows.
 */
#include "app/automation/HomeAutomation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/automation/AutomationBridge.h"
#include "engine/ui/RectTransform.h"
#include "menus/home/DailtStageSelectControl.h"
#include "menus/home/HomeController.h"
#include "menus/home/NotificationBadge.h"
#include "menus/home/StageSelectControl.h"
#include "menus/home/SwitchTabMenu.h"
#include "platform/device/CalendarClock.h"

namespace App {

namespace {
// A century either way is more than any test or bug report needs, and keeps dates in range.
constexpr double kMaxAdvanceSeconds = 100.0 * 366 * 24 * 3600;
nlohmann::json ScreenRect(const Engine::RectF& r) {
  return nlohmann::json::array({r.x, r.y, r.w, r.h});
}

// Whether the tile's centre lies inside the scroll view's visible window.
bool IsInView(const Engine::RectF& tile, const Engine::ScrollRect* view) {
  // Without a view or its viewport no tile counts as in view, so the tile lists come out empty.
  // The edges themselves count as inside. With a window from x 0 to 100, a tile at x 80 of width
  // 30 has its centre at 95 and is listed; at x 90 the centre is 105 and it is left out, though
  // part of it still shows.
  const Engine::RectTransform* window = view ? view->viewport.Get() : nullptr;
  if (!window) return false;
  const Engine::RectF area = window->ScreenRect();
  const float cx = tile.x + tile.w / 2, cy = tile.y + tile.h / 2;
  return cx >= area.x && cx <= area.x + area.w && cy >= area.y && cy <= area.y + area.h;
}

// Serves both the story and the daily item types, which only need GetGameObject. A tile without a
// RectTransform gets a default rectangle and still goes through the view test.
template <typename Item>
Engine::RectF TileRect(const Item& item) {
  // The "template" keyword is required because the type of item depends on the template parameter;
  // without it the "<" would be read as less-than.
  const auto* rect = item.GetGameObject().template GetComponent<Engine::RectTransform>();
  return rect ? rect->ScreenRect() : Engine::RectF{};
}

nlohmann::json StoryTiles(const HomeController& home) {
  nlohmann::json tiles = nlohmann::json::array();
  const StageSelectControl* map = home.mainStageSelectControl.Get();
  if (!map) return tiles;
  // The map's tiles are handed from stage to stage as it scrolls: listed in stage order.
  std::vector<const StageSelectItem*> shown;
  // Only items with stage data may enter the list: the sort and the loop after it read stageData
  // without checking again. Inactive items are dropped too, whatever stage they last held.
  for (const auto& ref : map->createdStageSelectItems)
    if (const StageSelectItem* item = ref.Get();
        item && item->stageData && item->GetGameObject().ActiveInHierarchy())
      shown.push_back(item);
  std::sort(shown.begin(), shown.end(), [](const StageSelectItem* a, const StageSelectItem* b) {
    return a->stageData->order_in_story < b->stageData->order_in_story;
  });
  for (const StageSelectItem* item : shown) {
    // The rectangle that is tested is also the one reported, so a script that aims at the middle
    // of "rect" hits a point inside the scroll window.
    const Engine::RectF rect = TileRect(*item);
    if (!IsInView(rect, home.storyScrollView.Get())) continue;
    tiles.push_back({{"id", item->stageID},
                     {"order", item->stageData->order_in_story},
                     {"mode", item->isUnlocked ? "unlocked" : "locked"},
                     {"completed", item->isCompleted},
                     {"stars", item->StarsShown()},
                     {"requirement", item->stageData->star_require_to_unlock},
                     {"rect", ScreenRect(rect)}});
  }
  return tiles;
}

// Unlike the story tiles, these keep the order of the control's own list and are not checked for
// being active. "mode" is the name of the item's lock mode rather than a plain locked or unlocked.
nlohmann::json DailyTiles(const HomeController& home) {
  nlohmann::json tiles = nlohmann::json::array();
  const DailtStageSelectControl* days = home.dailyStageSelectControl.Get();
  if (!days) return tiles;
  for (const auto& ref : days->createdStageSelectItems) {
    const DailyStageSelectItem* item = ref.Get();
    if (!item || !item->stageData) continue;
    const Engine::RectF rect = TileRect(*item);
    if (!IsInView(rect, home.dailyScrollView.Get())) continue;
    tiles.push_back({{"id", item->stageID},
                     {"order", item->stageData->order_in_story},
                     {"mode", LockModeName(item->GetLockMode())},
                     {"completed", item->isCompleted},
                     {"stars", item->StarsShown()},
                     {"requirement", item->stageData->star_require_to_unlock},
                     {"rect", ScreenRect(rect)}});
  }
  return tiles;
}

}  // namespace

void RegisterHomeAutomation(AutomationBridge& bridge, Platform::CalendarClock& clock) {
  // {"cmd":"clock"} reads; "set" (local ISO time) and "advance" (seconds) move it first.
  bridge.AddCommand("clock", [&clock](const nlohmann::json& command) {
    const bool hasSet = command.contains("set");
    const bool hasAdvance = command.contains("advance");
    // Refused before either value is looked at, so the clock has not moved when this error is
    // reported.
    if (hasSet && hasAdvance)
      throw AutomationBridge::CommandError("give 'set' or 'advance', not both");
    if (hasSet) {
      const nlohmann::json& value = command["set"];
      // A value that is not a string becomes nullopt, and so ends in the same error as a string
      // that does not parse.
      const auto at = value.is_string()
                          ? Platform::CalendarClock::ParseIso(value.get<std::string>())
                          : std::nullopt;
      if (!at)
        throw AutomationBridge::CommandError("'set' must be a local time YYYY-MM-DDTHH:MM[:SS]");
      clock.Set(*at);
    }
    if (hasAdvance) {
      const nlohmann::json& value = command["advance"];
      // NaN compares false with every limit, so the isfinite test is what keeps it out. The limit
      // works out at 3,162,240,000 seconds and applies to the absolute value, so -3600 is accepted
      // and passed on with its sign.
      if (!value.is_number() || !std::isfinite(value.get<double>()) ||
          std::fabs(value.get<double>()) > kMaxAdvanceSeconds)
        throw AutomationBridge::CommandError(
            "'advance' must be a number of seconds within a century");
      clock.Advance(value.get<double>());
    }
    // Read after any move, so the reply already carries the new time; with neither key given this
    // is all the command does.
    return nlohmann::json{{"now", Platform::CalendarClock::ToIso(clock.Read())}};
  });

  // The home screen, or null when it is not loaded: the tab shown, both star counters, the
  // tiles of the shown tab whose centre is in view, and the daily tab's badge.
  bridge.AddStateField("home", []() -> nlohmann::json {
    // Looked up at every request because the home screen can come and go between two of them.
    const HomeController* home = HomeController::Instance();
    if (!home) return nullptr;
    const SwitchTabMenu* tabs = home->switchTabMenu.Get();
    // 1 is the daily tab and 0 everything else, including a screen without a tab menu, which then
    // reports the story tiles.
    const int tab = tabs && tabs->ActiveTab() == HomeController::kDailyTab ? 1 : 0;
    const StageSelectControl* map = home->mainStageSelectControl.Get();
    const DailtStageSelectControl* days = home->dailyStageSelectControl.Get();
    const NotificationBadge* badge = days ? days->notificationBadge.Get() : nullptr;
    // A control that is missing gives 0 stars, an empty tile list or a false badge, so the fields
    // keep their types whenever the home screen exists.
    return nlohmann::json{{"tab", tab},
                          {"storyStars", map ? map->StoryTotalStar() : 0},
                          {"dailyStars", days ? days->DailyTotalStar() : 0},
                          {"tiles", tab == 1 ? DailyTiles(*home) : StoryTiles(*home)},
                          {"badge", badge && badge->IsShown()}};
  });
}

}  // namespace App
