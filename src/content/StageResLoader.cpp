/*
 * Finds what a stage shows: its picture data, the two copies of its picture, the sprites of its
 * hidden objects and its thumbnails. Lookups by picture name ask MadeStageStore whether the
 * picture was made on the device, then turn to that stage's own atlas or to the packaged ones.
 * Nothing is kept here between calls; the world, the content environment and the store are asked
 * afresh. A failed lookup comes back as null, so callers must check the result.
 */
#include "content/StageResLoader.h"

#include <fmt/format.h>

#include "content/ContentEnvironment.h"
#include "content/MadeStageStore.h"
#include "content/PictureDataJson.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Resources.h"

namespace QuarvFindDifference::Common {

namespace {

// Logs the missing service itself, so callers only need to pass the null on.
Engine::Graphics* LiveGraphics() {
  Engine::World* world = Engine::World::Instance();
  Engine::Graphics* graphics = world ? world->FindService<Engine::Graphics>() : nullptr;
  if (!graphics) Engine::Log::Error("Stage images cannot be loaded: no graphics are running");
  return graphics;
}

// The content environment's resources come before those of the graphics, so picture data can be
// read with no graphics running. Null is returned without a log entry.
const Engine::Resources* PackagedResources() {
  if (const ContentEnvironment* environment = ContentEnvironment::Current();
      environment && environment->resources)
    return environment->resources;
  Engine::World* world = Engine::World::Instance();
  Engine::Graphics* graphics = world ? world->FindService<Engine::Graphics>() : nullptr;
  return graphics ? graphics->GetResources() : nullptr;
}

// With no store at hand every picture counts as packaged.
bool IsMadePicture(const std::string& picture) {
  const MadeStageStore* made = MadeStageStore::Current();
  return made && made->HasPicture(picture);
}

// The atlas holding a stage's pictures: the story's, or a made stage's own.
// A stage's own atlas (or its story's), or a stage made on the device's in the store of made
// stages; `sprite` is the one about to be asked for.
Engine::SpriteAtlas* PictureAtlas(std::int32_t storyID, const std::string& picture,
                                  const std::string& sprite) {
  // Only packaged pictures can fall back to the story's atlas; a made one has its single atlas,
  // and story and sprite play no part in finding it.
  if (!IsMadePicture(picture)) return StageResLoader::LoadStageAtlas(storyID, picture, sprite);
  Engine::Graphics* graphics = LiveGraphics();
  return graphics ? graphics->LoadAtlas(MadeStageStore::AtlasPath(picture)) : nullptr;
}

Engine::SpritePtr SpriteFromAtlas(const std::string& atlasPath, const std::string& name) {
  Engine::Graphics* graphics = LiveGraphics();
  if (!graphics) return nullptr;
  Engine::SpriteAtlas* atlas = graphics->LoadAtlas(atlasPath);
  return atlas ? atlas->GetSprite(name) : nullptr;
}

}  // namespace

// Tries a file on disk, then the resources, and makes a new record only when neither gave anything
// and both pictures exist. Damaged data ends in null and is not replaced by a new record.
PictureDataPtr StageResLoader::LoadStagePictureData(const StageData& stageData) {
  const std::string& name = stageData.picture_name;
  // The name becomes part of file and resource paths below, so it is checked before the first path
  // is built.
  if (!PictureData::IsPlainName(name)) {
    Engine::Log::Error("Stage {}_{} refused: picture name '{}' is not a plain name",
                       stageData.story_id, stageData.order_in_story, name);
    return nullptr;
  }
  std::string text;
  std::string source;
  const std::string filePath = PictureData::GetFilePath(name);
  // The file on disk is considered only while a content environment is set.
  if (ContentEnvironment::Current() && Engine::FileSystem::FileExists(filePath)) {
    if (auto bytes = Engine::FileSystem::ReadAllBytes(filePath)) {
      text = std::move(*bytes);
      source = filePath;
    }
  }
  const std::string resPath =
      IsMadePicture(name) ? MadeStageStore::PictureDataPath(name) : PictureData::GetResPath(name);
  // Read second on purpose of order: when both sources exist, this text replaces the one from the
  // file. If loading gives nothing, the file's text stays in use.
  if (const Engine::Resources* resources = PackagedResources();
      resources && resources->Exists(resPath, Engine::ResourceKind::Text)) {
    if (auto packaged = resources->LoadText(resPath)) {
      text = std::move(*packaged);
      source = resPath;
    }
  }
  // The source is set only after a successful read. Empty text with a source therefore means an
  // empty file, while both empty means nothing was found and the search goes on.
  if (text.empty() && !source.empty()) {
    // An empty file is damage, not a stage still to be made: it would play with nothing to find.
    Engine::Log::Error(
        "Picture data '{}' is damaged (the file is empty); stage {}_{} is unavailable", source,
        stageData.story_id, stageData.order_in_story);
    return nullptr;
  }
  // Text that cannot be parsed returns null here. Going on would reach CreatePictureJsonData,
  // which calls SavePictureData on a fresh record with the same picture name.
  if (!text.empty()) {
    std::string error;
    PictureDataPtr data = PictureDataFromJson(text, error);
    if (!data)
      Engine::Log::Error("Picture data '{}' is damaged ({}); stage {}_{} is unavailable", source,
                         error, stageData.story_id, stageData.order_in_story);
    return data;
  }
  // Both copies must load, for example "beach_P1" and "beach_P2", before a record is made for the
  // picture.
  if (LoadPictureSprite(stageData.story_id, name, 1) &&
      LoadPictureSprite(stageData.story_id, name, 2)) {
    Engine::Log::Info("Picture json data not exist, making new one");
    return CreatePictureJsonData(stageData.story_id, name);
  }
  // Also reached when no graphics are running, because the sprite lookups above then give null.
  Engine::Log::Error("Picture image not found for " + name);
  return nullptr;
}

// The last argument is the copy of the picture, 1 or 2: "beach" with 2 asks for "beach_P2". The
// sprite name is built before the atlas is chosen, since LoadStageAtlas picks an atlas that holds
// that sprite.
Engine::SpritePtr StageResLoader::LoadPictureSprite(std::int32_t storyID,
                                                    const std::string& picture_name,
                                                    std::int32_t orderInStage) {
  const std::string sprite = fmt::format("{}_P{}", picture_name, orderInStage);
  Engine::SpriteAtlas* atlas = PictureAtlas(storyID, picture_name, sprite);
  if (!atlas) {
    Engine::Log::Warning("Picture " + picture_name + " doesn't have atlas");
    return nullptr;
  }
  return atlas->GetSprite(sprite);
}

// Builds the same sprite names and picks the atlas in the same way as LoadPictureSprite, so the
// work done ahead is for the sprites asked for later. The two must change together. Finding the
// atlas still happens within this call; only the decoding is passed on.
void StageResLoader::DecodePicturesInBackground(const StageData& stageData) {
  if (!PictureData::IsPlainName(stageData.picture_name)) return;
  for (int copy = 1; copy <= 2; ++copy) {
    const std::string sprite = fmt::format("{}_P{}", stageData.picture_name, copy);
    if (Engine::SpriteAtlas* atlas =
            PictureAtlas(stageData.story_id, stageData.picture_name, sprite))
      atlas->DecodeInBackground(sprite);
  }
}

// The atlas shared by a whole story; story 1 ends in "AtlasStory_1".
Engine::SpriteAtlas* StageResLoader::LoadAtlas(std::int32_t storyID) {
  Engine::Graphics* graphics = LiveGraphics();
  if (!graphics) return nullptr;
  return graphics->LoadAtlas(fmt::format("{}/AtlasStory_{}", stageResFolder, storyID));
}

// Adds the picture name to the story's atlas name: story 1 with "beach" ends in
// "AtlasStory_1_beach".
std::string StageResLoader::StageAtlasPath(std::int32_t storyID, const std::string& pictureName) {
  return fmt::format("{}/AtlasStory_{}_{}", stageResFolder, storyID, pictureName);
}

// The choice is made per sprite, so the two copies of one picture may come from different atlases:
// the stage's own where it has the sprite, the story's where it does not.
Engine::SpriteAtlas* StageResLoader::LoadStageAtlas(std::int32_t storyID,
                                                    const std::string& pictureName,
                                                    const std::string& sprite) {
  Engine::Graphics* graphics = LiveGraphics();
  if (!graphics) return nullptr;
  // A package from before stages had atlases of their own, a damaged one, or one that lacks
  // the sprite: the story's atlas still has every stage.
  const std::string own = StageAtlasPath(storyID, pictureName);
  const Engine::Resources* resources = graphics->GetResources();
  // An atlas already loaded is used without asking the resources. Otherwise it must exist there
  // first, so stages without their own atlas go straight to the story's.
  if (PictureData::IsPlainName(pictureName) &&
      (graphics->LoadedAtlas(own) ||
       (resources && resources->Exists(own, Engine::ResourceKind::Atlas))))
    if (Engine::SpriteAtlas* atlas = graphics->LoadAtlas(own); atlas && atlas->HasSprite(sprite))
      return atlas;
  return LoadAtlas(storyID);
}

// A made stage is recognised by its story number and an entry for its order in the store; its
// objects are looked up in the atlas of its picture. Other stages use the story's atlas, not the
// stage's own. The loose sprite in the stage's folder is tried only when the story's atlas cannot
// be loaded at all, not when that atlas lacks the object.
Engine::SpritePtr StageResLoader::LoadHiddenObjSprite(std::int32_t storyID,
                                                      std::int32_t orderInStory,
                                                      const std::string& objName) {
  if (const MadeStageStore* made = MadeStageStore::Current();
      made && storyID == MadeStageStore::kStory && made->Find(orderInStory)) {
    Engine::SpriteAtlas* atlas =
        PictureAtlas(storyID, made->Find(orderInStory)->picture_name, objName);
    return atlas ? atlas->GetSprite(objName) : nullptr;
  }
  if (Engine::SpriteAtlas* atlas = LoadAtlas(storyID)) return atlas->GetSprite(objName);
  Engine::Log::Warning("Stage {}_{} doesn't have atlas", storyID, orderInStory);
  Engine::Graphics* graphics = LiveGraphics();
  if (!graphics) return nullptr;
  // For story 1 and order 61 the path ends in "1/Stage_61/" followed by the object's name.
  return graphics->LoadSprite(GetStageResFolder(storyID, orderInStory) + "/" + objName);
}

std::string StageResLoader::GetStageResFolder(std::int32_t storyId, std::int32_t orderInStory) {
  return fmt::format("{}/{}/Stage_{}", stageResFolder, storyId, orderInStory);
}

Engine::SpritePtr StageResLoader::LoadStageThumbnail(const std::string& pictureName) {
  Engine::Graphics* graphics = LiveGraphics();
  // A made stage has a thumbnail atlas of its own, while packaged stages share one. The sprite is
  // named "Thumbnail_" plus the picture name in both.
  const std::string atlasPath = IsMadePicture(pictureName)
                                    ? MadeStageStore::ThumbnailAtlasPath(pictureName)
                                    : std::string("StageThumbnailAtlas");
  Engine::SpriteAtlas* atlas = graphics ? graphics->LoadAtlas(atlasPath) : nullptr;
  if (!atlas) return nullptr;
  // The map shows a few tiles of each page (a page holds sixteen stages of many themes).
  atlas->CutSpritesOut();
  return atlas->GetSprite("Thumbnail_" + pictureName);
}

Engine::SpritePtr StageResLoader::LoadStoryThumbnail(std::int32_t storyID) {
  return SpriteFromAtlas("StoryThumbnailAtlas", fmt::format("THUMBNAIL_STORY_{}", storyID));
}

// Used by LoadStagePictureData when a picture has no data yet. The order in the story is not set
// here, as only the picture name is known.
PictureDataPtr StageResLoader::CreatePictureJsonData(std::int32_t storyID,
                                                     const std::string& fileName) {
  auto data = std::make_shared<PictureData>();
  data->story_id = storyID;
  data->picture_name = fileName;
  data->SavePictureData();
  return data;
}

// The counterpart for a stage known by its place: story and order are filled in, and the picture
// name keeps its default.
PictureDataPtr StageResLoader::CreatePictureJsonData(std::int32_t storyId,
                                                     std::int32_t orderInStory) {
  auto data = std::make_shared<PictureData>();
  data->story_id = storyId;
  data->order_in_story = orderInStory;
  data->SavePictureData();
  return data;
}

}  // namespace QuarvFindDifference::Common
