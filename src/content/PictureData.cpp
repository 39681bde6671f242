/*
 * Supplies defaults for a stage's picture data, works out where its JSON lies and writes it there.
 * Resource paths are relative and carry no extension; file paths put them under the data folder's
 * Resources directory and add ".json". Saving passes three gates in order: an authoring build, a
 * plain picture name, then the directory and file writes, and each failure is logged and ends the
 * save.
 */
#include "content/PictureData.h"

#include <fmt/format.h>

#include <filesystem>

#include "content/ContentEnvironment.h"
#include "content/PictureDataJson.h"
#include "engine/log/Log.h"
#include "engine/storage/FileSystem.h"

namespace {

// Without a current environment the path is empty, so file paths become relative ones beginning
// with Resources.
std::filesystem::path DataFolder() {
  const ContentEnvironment* environment = ContentEnvironment::Current();
  return environment ? environment->dataFolder : std::filesystem::path();
}

std::string InDataFolder(const std::string& resPath) {
  return (DataFolder() / ("Resources/" + resPath + ".json")).string();
}

}  // namespace

const std::vector<std::int32_t>& PictureData::GetScoreRequiredForStars() {
  // Five differences give {3, 4, 5}. The list is filled once, so differences added afterwards do
  // not move the thresholds, and SavePictureData then writes them as if they had been stored.
  if (score_for_stars.empty()) {
    const auto n = static_cast<std::int32_t>(hiddenObjects.size());
    score_for_stars = {n - 2, n - 1, n};
  }
  return score_for_stars;
}

float PictureData::GetMaxZoom() const {
  // The default of -1 and a stored 0 both count as unset.
  return max_zoom > 0 ? max_zoom : 2.f;
}

void PictureData::SavePictureData() const {
  const ContentEnvironment* environment = ContentEnvironment::Current();
  if (!environment || !environment->authoringBuild) {
    Engine::Log::Error("Can't save json data on mobile");
    return;
  }
  // Must come before the path is built, because the name becomes part of it.
  if (!IsPlainName(picture_name)) {
    Engine::Log::Error("Picture data not saved: '{}' is not a plain picture name", picture_name);
    return;
  }
  const std::filesystem::path file = GetFilePath(picture_name);
  // The folder has to exist before the write; the short circuit skips writing when it cannot be
  // made.
  if (!Engine::FileSystem::CreateDirectories(file.parent_path()) ||
      !Engine::FileSystem::WriteAllBytes(file, PictureDataToJson(*this))) {
    Engine::Log::Error("Picture data of {} could not be written to '{}'", picture_name,
                       file.string());
    return;
  }
  Engine::Log::Info("Picture data of {} saved to '{}'", picture_name, file.string());
}

std::string PictureData::GetResPath(const std::string& filename) {
  return "StageData/" + filename + "_Data";
}

// The name "cat" ends up as Resources/StageData/cat_Data.json under the data folder.
std::string PictureData::GetFilePath(const std::string& filename) {
  return InDataFolder(GetResPath(filename));
}

std::string PictureData::GetPicDataFileName(std::int32_t storyId, std::int32_t orderInStory) {
  // Story 3, order 2 gives "3_2_Data"; the suffix is already included, so GetResPath for numbers
  // adds none.
  return fmt::format("{}_{}_Data", storyId, orderInStory);
}

std::string PictureData::GetResPath(std::int32_t storyId, std::int32_t orderInStory) {
  return "StageData/" + GetPicDataFileName(storyId, orderInStory);
}

std::string PictureData::GetFilePath(std::int32_t storyId, std::int32_t orderInStory) {
  return InDataFolder(GetResPath(storyId, orderInStory));
}

bool PictureData::IsPlainName(const std::string& name) {
  if (name.empty()) return false;
  // Dots and slashes are refused, so a name cannot climb out of its folder. Bytes above ASCII fail
  // as well, whatever the locale.
  for (unsigned char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '-';
    if (!plain) return false;
  }
  return true;
}
