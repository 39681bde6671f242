/*
 * Keeps one UserData tree in memory for the process and serves all progress reads and writes from
 * it. Data() loads the tree on first need, and the other methods reach it through Data(), so
 * callers need no set-up call. Load takes the text from the settings store and hands damaged text
 * to LoadDamaged, which tries the store's backup before falling back to a new player. Story and
 * stage records are made when first asked for, their unlock state worked out from the stage
 * before. Changes stay in memory until Save turns the whole tree into text and writes the store.
 */
#include "content/User.h"

#include <algorithm>
#include <memory>

#include "common/Const.h"
#include "content/ContentEnvironment.h"
#include "content/DataService.h"
#include "content/GameDatabase.h"
#include "content/UserDataJson.h"
#include "engine/log/Log.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/SettingsFileFormat.h"
#include "engine/storage/SettingsStore.h"

User::CallbackOnCurrencyChange User::callbackOnHintAcquire;

namespace {

// Null means not loaded, which is what makes Data() call Load; Unload returns to that state.
std::unique_ptr<UserData> loadedData;
// Empty means the device's clock is read.
std::function<LocalDateTime()> clockNow;

// Also null when there is no catalogue service, so every caller has to test the result.
StageDataPtr CatalogueStage(std::int32_t storyId, std::int32_t orderInStory) {
  DataService* service = GameDatabase::Service();
  return service ? service->GetStageData(storyId, orderInStory) : nullptr;
}

Engine::SettingsStore* Store() {
  Engine::SettingsStore* store = Engine::SettingsStore::Current();
  if (!store) Engine::Log::Error("Player progress has no settings store to live in");
  return store;
}

// The content environment's folder wins over the settings file's own. An empty path means neither
// gives a folder, and SetAside then uses the settings key.
std::filesystem::path DataFolderOf(const Engine::SettingsStore& store) {
  if (const ContentEnvironment* environment = ContentEnvironment::Current())
    return environment->dataFolder;
  return store.File().empty() ? std::filesystem::path() : store.File().parent_path();
}

// The damaged text is kept for a person to recover before anything may overwrite it: in a file
// of its own beside the settings, or, failing that, under a key of its own in the store.
void SetAside(Engine::SettingsStore& store, const std::string& damagedText) {
  const std::filesystem::path folder = DataFolderOf(store);
  if (!folder.empty()) {
    std::filesystem::path file = folder / "USER_DATA.damaged.txt";
    // Takes the first free name so that earlier damaged copies survive: with USER_DATA.damaged.txt
    // and USER_DATA.damaged-2.txt present, the text goes to USER_DATA.damaged-3.txt.
    for (int n = 2; Engine::FileSystem::FileExists(file); ++n)
      file = folder / ("USER_DATA.damaged-" + std::to_string(n) + ".txt");
    if (Engine::FileSystem::WriteAllBytes(file, damagedText)) {
      Engine::Log::Warning("The damaged progress text was kept in '{}'", file.string());
      return;
    }
  }
  // Not saved at this point; both ways out of LoadDamaged go through User::Save, which saves the
  // store with this key in it.
  store.SetString(User::PREF_USER_DATA_DAMAGED, damagedText);
  Engine::Log::Warning("The damaged progress text was kept under the settings key {}",
                       User::PREF_USER_DATA_DAMAGED);
}

// The progress text of the settings store's previous good copy on disk, if it has one.
std::optional<std::string> PreviousGoodText(const Engine::SettingsStore& store) {
  if (store.File().empty()) return std::nullopt;
  auto bytes =
      Engine::FileSystem::ReadAllBytes(Engine::FileSystem::WithSuffix(store.File(), ".bak"));
  if (!bytes) return std::nullopt;
  Engine::SettingsDecodeResult decoded = Engine::SettingsFileFormat::Decode(*bytes);
  if (!decoded.entries) return std::nullopt;
  auto it = decoded.entries->find(User::PREF_USER_DATA);
  if (it == decoded.entries->end()) return std::nullopt;
  // An entry of another type yields nothing here, where std::get would throw.
  if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
  return std::nullopt;
}

constexpr std::int32_t kMainStory = 1;

// The main story's first stage is always playable. A record made while the catalogue could not
// be read lacks that unlock, and nothing else would ever add it.
void UnlockFirstMainStage() {
  // Needs loadedData to be set already: GetStorySave goes through Data(), which would otherwise
  // enter Load again.
  StorySaveData& story = User::GetStorySave(kMainStory);
  story.isUnlocked = true;
  // When the save is missing, GetStageSave makes it already unlocked by its rule for story 1,
  // order 1. Without a catalogue record nothing is added, and the next Load tries again.
  if (StageSaveData* first = story.stageSaves.Find("1"))
    first->isUnlocked = true;
  else if (StageDataPtr stage = CatalogueStage(kMainStory, 1))
    User::GetStageSave(*stage);
}

void StartNewPlayer() {
  // Assigned before Save runs, because Save calls Data() and a null tree would start a second
  // Load.
  loadedData = std::make_unique<UserData>();
  loadedData->Init();
  User::Save();
}

}  // namespace

UserData& User::Data() {
  if (!loadedData) Load();
  return *loadedData;
}

void User::Load() {
  Engine::SettingsStore* store = Store();
  // With no store at all the player still gets a tree in memory; Save then logs the error and
  // returns without writing.
  if (!store || !store->HasKey(PREF_USER_DATA)) {
    StartNewPlayer();
    UnlockFirstMainStage();
    return;
  }
  // A key that is present but holds no text (empty, or of another type) is damage, not a new
  // player: starting afresh would save over the only good copy.
  const std::string text = store->GetString(PREF_USER_DATA, "");
  std::string problem = "the text is empty";
  // Empty text skips the parser, so the problem keeps its first wording for the log.
  if (!text.empty()) loadedData = UserDataJson::FromText(text, problem);
  if (!loadedData) LoadDamaged(text, problem);
  UnlockFirstMainStage();
}

// Load calls this only after finding a store, which is why Current() is dereferenced untested. On
// return loadedData is set, from the backup or as a new player.
void User::LoadDamaged(const std::string& damagedText, const std::string& problem) {
  Engine::SettingsStore& store = *Engine::SettingsStore::Current();
  Engine::Log::Error("The saved progress ({}) is damaged: {}", PREF_USER_DATA, problem);
  // The file on disk holds the damaged text: until the recovered state is saved, no save (the
  // catalogue's, say) may push the previous good copy out with it.
  store.HoldBackup();
  SetAside(store, damagedText);
  // A backup equal to the damaged text is skipped, since it would fail to parse in the same way.
  if (auto previous = PreviousGoodText(store); previous && *previous != damagedText) {
    std::string previousProblem;
    if (auto recovered = UserDataJson::FromText(*previous, previousProblem)) {
      loadedData = std::move(recovered);
      Engine::Log::Warning("Recovered the saved progress from the settings' previous good copy");
      // Saved before the hold is released, so the recovered text is in the settings before backups
      // may rotate again.
      Save();
      store.ReleaseBackup();
      return;
    }
  }
  Engine::Log::Error("No good copy of the saved progress is left; starting as a new player");
  StartNewPlayer();
  store.ReleaseBackup();
}

void User::Save() {
  // Saving with nothing loaded loads first, so stored progress is written back and not replaced by
  // a blank tree.
  UserData& data = Data();
  data.version = std::to_string(Const::BUILD_VERSION_CODE);
  Engine::SettingsStore* store = Store();
  if (!store) return;
  store->SetString(PREF_USER_DATA, DataToString());
  store->Save();
}

std::string User::DataToString() {
  return UserDataJson::ToText(Data());
}

// A story asked for the first time gets a locked, empty record in memory; it reaches the disk with
// the next Save.
StorySaveData& User::GetStorySave(std::int32_t p_storyID) {
  const std::string key = std::to_string(p_storyID);
  UserData& data = Data();
  if (StorySaveData* story = data.storySaves.Find(key)) return *story;
  Engine::Log::Info("Story key " + key + " not exist, making new story save");
  StorySaveData story;
  story.storyID = p_storyID;
  return data.storySaves.Set(key, std::move(story));
}

StageSaveData& User::GetStageSave(const StageData& stageData) {
  return GetStageSave(stageData.story_id, stageData.order_in_story, stageData.id);
}

// A missing save is made from the one before it, which may itself be missing, so the call walks
// down until it meets a save, order 1 or a gap in the catalogue. With saves 1 to 3 present and 3
// completed, asking for 5 makes 4 unlocked, then 5 locked because 4 is not completed. The first
// stage of other stories starts locked until UnlockStory opens it.
StageSaveData& User::GetStageSave(std::int32_t storyId, std::int32_t orderInStory,
                                  std::int32_t stageId) {
  const std::string key = std::to_string(orderInStory);
  if (StageSaveData* stage = GetStorySave(storyId).stageSaves.Find(key)) return *stage;
  StageSaveData save(storyId, orderInStory, stageId);
  if (storyId == kMainStory && orderInStory == 1) {
    save.isUnlocked = true;
  } else if (orderInStory > 1) {
    if (StageDataPtr previous = CatalogueStage(storyId, orderInStory - 1))
      save.isUnlocked = GetStageSave(*previous).isCompleted;
  }
  // Looked up again: the walk down the story above may have added entries.
  return GetStorySave(storyId).stageSaves.Set(key, save);
}

StageSaveData& User::GetStageSave(const StageData& stageData, const StageData* previous) {
  const std::string key = std::to_string(stageData.order_in_story);
  if (StageSaveData* stage = GetStorySave(stageData.story_id).stageSaves.Find(key)) return *stage;
  const bool follows = previous && previous->story_id == stageData.story_id &&
                       previous->order_in_story == stageData.order_in_story - 1;
  // The main story's first stage needs its unlock rule, and a record that is not the direct
  // predecessor proves nothing, so both go the catalogue way.
  if ((stageData.story_id == kMainStory && stageData.order_in_story == 1) || (previous && !follows))
    return GetStageSave(stageData);
  StageSaveData save(stageData.story_id, stageData.order_in_story, stageData.id);
  // Null is taken to mean that no stage comes before, so a later order then stays locked.
  if (stageData.order_in_story > 1 && previous)
    save.isUnlocked = GetStageSave(*previous).isCompleted;
  return GetStorySave(stageData.story_id).stageSaves.Set(key, save);
}

void User::OnStageComplete(const StageData& stageData) {
  StageSaveData& save = GetStageSave(stageData);
  save.isCompleted = true;
  save.isUnlocked = true;
  // A daily level has no successor to open. Otherwise the next order opens, and where the
  // catalogue has none, the next story does.
  if (!stageData.IsDailyLevel()) {
    if (StageDataPtr next = CatalogueStage(stageData.story_id, stageData.order_in_story + 1))
      GetStageSave(*next).isUnlocked = true;
    else
      UnlockStory(stageData.story_id + 1);
  }
  // Counts wins, not distinct stages: winning the same stage twice adds two.
  Data().stagesPlayed += 1;
  Save();
}

// Changes the tree in memory only; OnStageComplete saves afterwards, and any other caller has to
// do so itself.
void User::UnlockStory(std::int32_t storyId) {
  GetStorySave(storyId).isUnlocked = true;
  if (StageDataPtr first = CatalogueStage(storyId, 1)) GetStageSave(*first).isUnlocked = true;
}

void User::AddHint(std::int32_t number) {
  UserData& data = Data();
  data.hintAcquired += number;
  // Handlers run before the save, so what they change in the tree is written with it.
  callbackOnHintAcquire.Invoke(data.hintAcquired);
  Save();
}

// A stored time is returned even when it has already passed; moving on to the next midnight takes
// a call to SetNextDailyStageUnlockTime, which does not save by itself.
LocalDateTime User::GetNextDailyStageUnlockTime() {
  if (!Data().timeUntilNextDailyStage) {
    SetNextDailyStageUnlockTime();
    Save();
  }
  return *Data().timeUntilNextDailyStage;
}

void User::SetNextDailyStageUnlockTime() {
  const LocalDateTime now = clockNow ? clockNow() : LocalDateTime::Now();
  Data().timeUntilNextDailyStage = now.NextMidnight();
}

std::int32_t User::GetTotalStarAcquired(std::int32_t storyID) {
  std::int32_t total = 0;
  // Clamped: a save inflated by older builds must not open stages early.
  for (const auto& [key, stage] : GetStorySave(storyID).stageSaves)
    total += std::clamp(stage->starAcquired, 0, 3);
  return total;
}

bool User::HasEnoughStarToUnlockStage(const StageData* stageData) {
  if (!stageData) return false;
  return GetTotalStarAcquired(stageData->story_id) >= stageData->star_require_to_unlock;
}

void User::SetClock(std::function<LocalDateTime()> clock) {
  clockNow = std::move(clock);
}

// Unsaved changes are dropped, and references handed out earlier dangle afterwards.
void User::Unload() {
  loadedData.reset();
}
