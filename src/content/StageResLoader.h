#pragma once
// Turns stage identities into packaged-resource paths and loads a stage's picture data, its two
// pictures, difference images and the stage and story thumbnails.
#include <cstdint>
#include <string>

#include "content/PictureData.h"
#include "content/StageData.h"
#include "engine/render/Sprite.h"

namespace Engine {
class SpriteAtlas;
}

namespace QuarvFindDifference::Common {

class StageResLoader {
 public:
  StageResLoader() = delete;

  static constexpr const char* stageResFolder = "StageImages";
  static constexpr const char* storyThumbnailFolder = "StoryThumbnails";

  // The stage's picture data: a loose file in the data folder, overridden by the packaged text;
  // an empty record when there is no text but both pictures exist; null when the stage cannot be
  // played (no pictures, damaged data, or a picture name that is not a plain name).
  static PictureDataPtr LoadStagePictureData(const StageData& stageData);
  // Copy 1 or 2 of a picture from its story's atlas.
  static Engine::SpritePtr LoadPictureSprite(std::int32_t storyID, const std::string& picture_name,
                                             std::int32_t orderInStage);
  // The story's atlas, every stage of the story in one index.
  static Engine::SpriteAtlas* LoadAtlas(std::int32_t storyID);
  // The stage's own atlas (its two pages and their sprites alone, cheap to open whatever the
  // story's length) when it has `sprite`, else the story's.
  static Engine::SpriteAtlas* LoadStageAtlas(std::int32_t storyID, const std::string& pictureName,
                                             const std::string& sprite);
  static std::string StageAtlasPath(std::int32_t storyID, const std::string& pictureName);
  // Starts decoding the stage's two pictures beside the main thread, for a stage about to open.
  static void DecodePicturesInBackground(const StageData& stageData);
  static Engine::SpritePtr LoadHiddenObjSprite(std::int32_t storyID, std::int32_t orderInStory,
                                               const std::string& objName);
  static std::string GetStageResFolder(std::int32_t storyId, std::int32_t orderInStory);
  static Engine::SpritePtr LoadStageThumbnail(const std::string& pictureName);
  static Engine::SpritePtr LoadStoryThumbnail(std::int32_t storyID);
  static PictureDataPtr CreatePictureJsonData(std::int32_t storyID, const std::string& fileName);
  static PictureDataPtr CreatePictureJsonData(std::int32_t storyId, std::int32_t orderInStory);
};

}  // namespace QuarvFindDifference::Common
