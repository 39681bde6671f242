#pragma once
// The player's saved progress and the rules that depend only on it: saves made on first use,
// what a won stage unlocks, stars per story, the hint count and the daily unlock clock. The tree
// is loaded from the settings store ("USER_DATA") on first use and lives for the whole process;
// saves handed out are references into it, and Save writes it back.
#include <cstdint>
#include <functional>
#include <string>

#include "content/LocalDateTime.h"
#include "content/StageData.h"
#include "content/UserData.h"
#include "engine/core/HandlerList.h"

class User {
 public:
  User() = delete;

  static constexpr const char* PREF_USER_DATA = "USER_DATA";
  // Where a damaged stored text is kept when it cannot be written beside the settings.
  static constexpr const char* PREF_USER_DATA_DAMAGED = "USER_DATA_DAMAGED";

  using CallbackOnCurrencyChange = Engine::HandlerList<std::int32_t>;
  // Told the new hint count after every AddHint.
  static CallbackOnCurrencyChange callbackOnHintAcquire;

  // The progress tree, loaded on first use.
  static UserData& Data();

  static void Save();
  static std::string DataToString();

  static StorySaveData& GetStorySave(std::int32_t p_storyID);
  static StageSaveData& GetStageSave(const StageData& stageData);
  static StageSaveData& GetStageSave(std::int32_t storyId, std::int32_t orderInStory,
                                     std::int32_t stageId);
  // The same, for a caller holding the catalogue's record of the stage before (null: there is
  // none), which a missing save is then made from without asking the catalogue again (a record
  // that is not the one just before is not taken: the catalogue is asked).
  static StageSaveData& GetStageSave(const StageData& stageData, const StageData* previous);
  static void OnStageComplete(const StageData& stageData);
  static void UnlockStory(std::int32_t storyId);
  static void AddHint(std::int32_t number);

  static LocalDateTime GetNextDailyStageUnlockTime();
  static void SetNextDailyStageUnlockTime();

  static std::int32_t GetTotalStarAcquired(std::int32_t storyID);
  // False for a missing stage (null).
  static bool HasEnoughStarToUnlockStage(const StageData* stageData);

  // The local time the daily clock reads; the device's clock unless a test sets another.
  static void SetClock(std::function<LocalDateTime()> clock);
  // Forgets the loaded tree so the next use loads again (tests, a new game session).
  static void Unload();

 private:
  static void Load();
  static void LoadDamaged(const std::string& damagedText, const std::string& problem);
};
