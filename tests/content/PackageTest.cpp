// The generator's real package, when it has been built beside the game binary.
#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "content/DataService.h"
#include "content/StageResLoader.h"
#include "engine/render/Graphics.h"

namespace {

using namespace ContentTesting;
using QuarvFindDifference::Common::StageResLoader;

class GeneratedPackageTest : public ContentTest {};

// Checks the generated files against each other: each catalogue row must lead to picture data with
// the same name, both pictures and a thumbnail. The test is skipped, not failed, when the package
// is absent.
TEST_F(GeneratedPackageTest, EveryCatalogueStageHasItsPictureDataAndBothPictures) {
  const std::filesystem::path bin = DT_BUILD_BIN_DIR;
  if (!std::filesystem::exists(bin / "assets" / "database.db") ||
      !std::filesystem::exists(bin / "Resources" / "StageData"))
    GTEST_SKIP() << "the content package has not been generated in this build";

  resources = std::make_unique<Engine::Resources>(Engine::Resources::ForPackage(bin));
  // The assignment above destroyed the fixture's own resources, which the environment still
  // pointed to, so the pointer must be replaced before anything is loaded.
  environment->resources = resources.get();
  StartWorld();
  Engine::GraphicsOptions options;
  options.headless = true;
  options.size = {64, 64};
  // Graphics are opened without a window and before any sprite is requested.
  ASSERT_TRUE(Engine::Graphics::Of(*world).Open(options, resources.get()));

  DataService service("database.db");
  ASSERT_TRUE(service.IsOpen());
  const std::vector<StageDataPtr> stages = service.GetAllStageData().ToVector();
  // An empty catalogue would pass the loop below without checking anything.
  ASSERT_FALSE(stages.empty());
  for (const StageDataPtr& stage : stages) {
    SCOPED_TRACE(stage->GetLogKey() + " " + stage->picture_name);
    PictureDataPtr data = StageResLoader::LoadStagePictureData(*stage);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->picture_name, stage->picture_name);
    EXPECT_FALSE(data->hiddenObjects.empty());
    EXPECT_EQ(data->GetScoreRequiredForStars().size(), 3u);
    EXPECT_NE(StageResLoader::LoadPictureSprite(data->story_id, data->picture_name, 1), nullptr);
    EXPECT_NE(StageResLoader::LoadPictureSprite(data->story_id, data->picture_name, 2), nullptr);
    EXPECT_NE(StageResLoader::LoadStageThumbnail(stage->picture_name), nullptr);
  }
  for (int story : {1, 2}) {
    EXPECT_NE(service.GetStoryData(story), nullptr) << story;
    EXPECT_NE(StageResLoader::LoadStoryThumbnail(story), nullptr) << story;
    // Orders 1, 2, 3, ... without gaps.
    int expected = 1;
    for (const StageDataPtr& stage : service.GetStoryStagesInOrder(story))
      EXPECT_EQ(stage->order_in_story, expected++);
  }
}

}  // namespace
