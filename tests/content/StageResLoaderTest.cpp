/*
 * Checks where a stage's picture data and sprites are read from, by writing small JSON files,
 * atlases and PNG pages and then asking StageResLoader for them. Files go under two roots, the
 * package's Resources folder and the data folder's, and the packaged data wins. Missing data gives
 * an empty record only if both copies of the picture can be found, while damaged data gives none.
 * Sprites come from the stage's own atlas first and from the story's atlas otherwise. The log and
 * the loaded atlases carry over within a test, so tests that go through several cases clear or
 * unload them in between.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "content/StageResLoader.h"
#include "engine/render/Graphics.h"

namespace {

using namespace ContentTesting;
using Engine::LogLevel;
using QuarvFindDifference::Common::StageResLoader;

class StageResLoaderTest : public ContentTest {
 protected:
  // StartWorld has to run first, since Graphics is looked up on the world and opened with the
  // resources. If opening fails, the fatal assertion in SetUp keeps the test body from running.
  void SetUp() override {
    StartWorld();
    Engine::GraphicsOptions options;
    options.headless = true;
    options.size = {64, 64};
    ASSERT_TRUE(Engine::Graphics::Of(*world).Open(options, resources.get()));
  }
  // Files written through this path count as packaged; loose ones are written under dataFolder
  // instead.
  std::filesystem::path Res(const std::string& relative) const {
    return package / "Resources" / relative;
  }
  // Story 3's atlas with both copies of picture "lake".
  void WriteStoryAtlas() {
    // Saving a PNG does not create folders, so the folder must exist first.
    std::filesystem::create_directories(Res("StageImages"));
    // The 8 x 4 page holds two 4 x 4 sprites side by side: copy 1 at x 0 and copy 2 at x 4. The
    // tests compare only rectangles, so the pixels are left unpainted.
    SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_EQ(IMG_SavePNG(page, Res("StageImages/AtlasStory_3_0.png").string().c_str()), 0);
    SDL_FreeSurface(page);
    WriteFile(Res("StageImages/AtlasStory_3.atlas"),
              R"({"format":"doubletake-atlas","version":1,"pages":["AtlasStory_3_0.png"],)"
              R"("sprites":{"lake_P1":{"page":0,"rect":[0,0,4,4]},)"
              R"("lake_P2":{"page":0,"rect":[4,0,4,4]}}})");
  }
  // A page of `w` x 4 pixels for the stage's own atlas, so its sprites tell themselves apart
  // from the story atlas's by their size.
  void WriteOwnPage(int w) {
    // Writes only the page. The matching .atlas text is left to the test, so that it can be valid,
    // broken or absent.
    std::filesystem::create_directories(Res("StageImages"));
    SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, w, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_EQ(IMG_SavePNG(page, Res("StageImages/AtlasStory_3_lake_a.png").string().c_str()), 0);
    SDL_FreeSurface(page);
  }
  StageData Stage(const std::string& picture) {
    // Story 3, order 2: the "3_2" in the expected log messages.
    StageData stage(3, 2);
    stage.picture_name = picture;
    return stage;
  }
};

TEST_F(StageResLoaderTest, ThePackagedTextWinsOverALooseFile) {
  WriteFile(dataFolder / "Resources/StageData/lake_Data.json", R"({"max_zoom":1.5})");
  PictureDataPtr loose = StageResLoader::LoadStagePictureData(Stage("lake"));
  ASSERT_NE(loose, nullptr);
  EXPECT_FLOAT_EQ(loose->max_zoom, 1.5f);

  // Same file name as the loose one, now in the package. The second load must look again and
  // return 2.5, not the 1.5 it found before.
  WriteFile(Res("StageData/lake_Data.json"), R"({"max_zoom":2.5,"story_id":3})");
  PictureDataPtr packaged = StageResLoader::LoadStagePictureData(Stage("lake"));
  ASSERT_NE(packaged, nullptr);
  EXPECT_FLOAT_EQ(packaged->max_zoom, 2.5f);
}

TEST_F(StageResLoaderTest, DamagedPictureDataMakesTheStageUnavailableWithAReport) {
  // With both pictures available, missing data would give an empty record. A null result here
  // therefore comes from the damaged text, and an empty file counts as damaged, not as missing.
  WriteStoryAtlas();
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {{R"({"hiddenObjects":[{"x":)", "not valid JSON"}, {"", "the file is empty"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    // Otherwise a message from the previous case could satisfy the check.
    log.Clear();
    WriteFile(Res("StageData/lake_Data.json"), c.text);
    EXPECT_EQ(StageResLoader::LoadStagePictureData(Stage("lake")), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("Picture data 'StageData/lake_Data' is "
                                                          "damaged (") +
                                                  c.reason + "); stage 3_2 is unavailable"));
  }
}

TEST_F(StageResLoaderTest, APictureNameThatIsNotPlainNeverReachesAPath) {
  // A loose file the name would reach if it were followed.
  WriteFile(dataFolder / "Resources/secret_Data.json", R"({"max_zoom":9})");
  // Followed literally, StageData/../secret_Data.json leads to the file above and would return a
  // record with max_zoom 9.
  EXPECT_EQ(StageResLoader::LoadStagePictureData(Stage("../secret")), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "Stage 3_2 refused: picture name '../secret' is not a plain name"));
}

// The same call is made twice, first with neither data nor atlas, then with the story atlas in
// place. The earlier failure must not be remembered.
TEST_F(StageResLoaderTest, WithoutDataAnEmptyRecordOnlyWhenBothPicturesExist) {
  EXPECT_EQ(StageResLoader::LoadStagePictureData(Stage("lake")), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Picture lake doesn't have atlas"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Picture image not found for lake"));

  WriteStoryAtlas();
  log.Clear();
  PictureDataPtr made = StageResLoader::LoadStagePictureData(Stage("lake"));
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Picture json data not exist, making new one"));
  // Outside an authoring build the new record is only handed back. The refused save is logged as
  // an error, yet the load succeeds and no file appears.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't save json data on mobile"));
  EXPECT_EQ(made->story_id, 3);
  EXPECT_EQ(made->picture_name, "lake");
  EXPECT_TRUE(made->hiddenObjects.empty());
  EXPECT_FLOAT_EQ(made->max_zoom, -1.f);
  EXPECT_FALSE(std::filesystem::exists(PictureData::GetFilePath("lake")));
  EXPECT_NE(StageResLoader::LoadPictureSprite(3, "lake", 2), nullptr);
}

TEST_F(StageResLoaderTest, AnAuthoringBuildWritesWhereTheLoaderLooksFirst) {
  // Must be set before SavePictureData, which otherwise writes nothing.
  environment->authoringBuild = true;
  PictureData data;
  data.story_id = 3;
  data.picture_name = "pond";
  data.max_zoom = 3;
  data.hiddenObjects.push_back({});
  data.hiddenObjects[0].x = 1.25f;
  data.hiddenObjects[0].sprite_name = "3_1_duck";
  data.score_for_stars = {1, 1, 1};
  data.SavePictureData();
  // No atlas holds "pond", so an empty record cannot be made up for it: a result can only come
  // from the saved file.
  PictureDataPtr reread = StageResLoader::LoadStagePictureData(Stage("pond"));
  ASSERT_NE(reread, nullptr);
  EXPECT_FLOAT_EQ(reread->max_zoom, 3.f);
  ASSERT_EQ(reread->hiddenObjects.size(), 1u);
  EXPECT_FLOAT_EQ(reread->hiddenObjects[0].x, 1.25f);
  EXPECT_EQ(reread->hiddenObjects[0].sprite_name, "3_1_duck");
  EXPECT_EQ(reread->score_for_stars, (std::vector<int>{1, 1, 1}));
}

TEST_F(StageResLoaderTest, AStageOpensFromItsOwnAtlasWithoutReadingItsStorys) {
  WriteStoryAtlas();
  // Own sprites are 6 pixels wide and the story's 4, so the width shows which atlas served the
  // sprite.
  WriteOwnPage(6);
  WriteFile(Res("StageImages/AtlasStory_3_lake.atlas"),
            R"({"format":"doubletake-atlas","version":1,"pages":["AtlasStory_3_lake_a.png"],)"
            R"("sprites":{"lake_P1":{"page":0,"rect":[0,0,6,4]},)"
            R"("lake_P2":{"page":0,"rect":[0,0,6,4]}}})");
  StageResLoader::DecodePicturesInBackground(Stage("lake"));
  for (int copy : {1, 2}) {
    Engine::SpritePtr sprite = StageResLoader::LoadPictureSprite(3, "lake", copy);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect.w, 6) << copy;
  }
  // The story atlas does exist on disk, so null means it was never loaded, not that it was absent.
  EXPECT_EQ(Engine::Graphics::Of(*world).LoadedAtlas("StageImages/AtlasStory_3"), nullptr);
}

TEST_F(StageResLoaderTest, AnOwnAtlasThatCannotServeTheStageFallsBackToTheStorys) {
  const struct {
    const char* why;
    const char* text;  // null: no own atlas at all
  } cases[] = {
      {"none", nullptr},
      {"damaged", R"({"format":"doubletake-atlas","version":1,"pages":[)"},
      {"malformed",
       R"({"format":"doubletake-atlas","version":1,"pages":["AtlasStory_3_lake_a.png"],)"
       R"("sprites":{"lake_P1":{"page":4,"rect":[0,0,6,4]}}})"},
      {"without the copy", R"({"format":"doubletake-atlas","version":1,)"
                           R"("pages":["AtlasStory_3_lake_a.png"],)"
                           R"("sprites":{"lake_P1":{"page":0,"rect":[0,0,6,4]}}})"},
  };
  WriteStoryAtlas();
  // The page itself is good in each case, which leaves the .atlas text, or its absence, as the
  // only reason to fall back. "Malformed" points at page 4 of a single page, and the last case
  // lacks the copy asked for.
  WriteOwnPage(6);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Drops what the previous case loaded and wrote, so that each case is judged on its own text.
    Engine::Graphics::Of(*world).UnloadAtlas("StageImages/AtlasStory_3_lake");
    std::filesystem::remove(Res("StageImages/AtlasStory_3_lake.atlas"));
    if (c.text) WriteFile(Res("StageImages/AtlasStory_3_lake.atlas"), c.text);
    // Copy 2 is asked for because it starts at x 4 in the story atlas, while the own atlases here
    // only have rectangles starting at x 0.
    Engine::SpritePtr sprite = StageResLoader::LoadPictureSprite(3, "lake", 2);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect.x, 4);  // the story atlas's copy
    EXPECT_EQ(sprite->rect.w, 4);
  }
}

TEST_F(StageResLoaderTest, PathForms) {
  // The folder is a relative resource path, whereas GetFilePath starts at the data folder and
  // takes either a picture name or a story and order.
  EXPECT_EQ(StageResLoader::GetStageResFolder(1, 5), "StageImages/1/Stage_5");
  EXPECT_EQ(PictureData::GetFilePath("lake"),
            (dataFolder / "Resources/StageData/lake_Data.json").string());
  EXPECT_EQ(PictureData::GetFilePath(1, 5),
            (dataFolder / "Resources/StageData/1_5_Data.json").string());
}

}  // namespace
