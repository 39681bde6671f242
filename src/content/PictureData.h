#pragma once
// The picture data of one stage: which pictures it shows, its differences and its star
// thresholds. Made for one round and owned by it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/HiddenObjectData.h"

class PictureData {
 public:
  std::int32_t story_id = 0;
  std::int32_t order_in_story = 0;
  std::string picture_name;
  float max_zoom = -1;
  std::vector<HiddenObjectData> hiddenObjects;
  std::vector<std::int32_t> score_for_stars;

  // The thresholds of one, two and three stars; without stored ones, the last three counts of
  // differences (kept in memory from then on).
  const std::vector<std::int32_t>& GetScoreRequiredForStars();
  // 2 when the data sets no zoom.
  float GetMaxZoom() const;
  // Writes the data where the loader looks first; only authoring builds write.
  void SavePictureData() const;

  static std::string GetResPath(const std::string& filename);
  static std::string GetFilePath(const std::string& filename);
  static std::string GetPicDataFileName(std::int32_t storyId, std::int32_t orderInStory);
  static std::string GetResPath(std::int32_t storyId, std::int32_t orderInStory);
  static std::string GetFilePath(std::int32_t storyId, std::int32_t orderInStory);

  // Letters, digits, '_' and '-' only: the name is joined into resource and file paths.
  static bool IsPlainName(const std::string& name);
};

using PictureDataPtr = std::shared_ptr<PictureData>;
