/*
 * Runs StagePictureSetup without the game screen: it turns picture records into difference
 * objects, writes their positions back on saving and passes on clicks made in edit mode. Build
 * gives it two renderers with hit boxes, a template, a picture loader and one record, then calls
 * Setup. The tests compare the live HiddenObject with the record in data, since the object points
 * into that list rather than holding its own copy.
 */
#include <gtest/gtest.h>

#include "GameScreenFixture.h"
#include "engine/log/LogCapture.h"
#include "round/PictureStageTemplates.h"
#include "round/StagePictureSetup.h"

using QuarvFindDifference::Common::HiddenObjectDataPtr;
using QuarvFindDifference::Common::StagePictureSetup;

namespace Testing {
namespace {

// A picture stage on its own: two copies with hit boxes and differences from the template.
class PictureStageTest : public GameScreenTest {
 protected:
  void Build(int width, int height) {
    ASSERT_TRUE(t->OpenScreen(540, 960));
    Engine::World& world = t->world;
    Engine::GameObject& first = world.CreateObject("Picture1");
    first.AddComponent<Engine::SpriteRenderer>();
    Engine::GameObject& second = world.CreateObject("Picture2");
    second.AddComponent<Engine::SpriteRenderer>();
    setup = &world.CreateObject("Stage").AddComponent<StagePictureSetup>();
    setup->hiddenObjectTemplate = [](Engine::GameObject& root) {
      QuarvFindDifference::Common::BuildHiddenObject(root, 10, true);
    };
    setup->pictureRenderers = {first.GetComponent<Engine::SpriteRenderer>(),
                               second.GetComponent<Engine::SpriteRenderer>()};
    setup->pictureHitboxes = {&first.CreateChild("Hitbox"), &second.CreateChild("Hitbox")};
    Engine::SpritePtr picture = Picture(Engine::Graphics::Of(world), width, height);
    // The loader ignores its arguments and hands out the drawn picture for any name, so no asset
    // file is needed. Its capture shares ownership, which keeps the sprite alive after Build
    // returns.
    setup->spriteLoader = [picture](int, const std::string&, int) { return picture; };
    data = std::make_shared<PictureData>();
    HiddenObjectData record;
    record.x = 1.5f;
    record.y = -2;
    record.scale_x = 0.8f;
    record.sprite_name = "1_1_kite";
    data->hiddenObjects.push_back(record);
    ASSERT_TRUE(setup->Setup(data));
    t->Frames(1);
  }
  StagePictureSetup* setup = nullptr;
  PictureDataPtr data;
};

TEST_F(PictureStageTest, DifferencesSitOnTheMainPictureAndHitBoxesTakeTheImageSize) {
  Build(2160, 1620);
  ASSERT_EQ(setup->HiddenObjects().size(), 1u);
  HiddenObject* difference = setup->HiddenObjects()[0].Get();
  EXPECT_EQ(difference->GetGameObject().Parent(), &setup->pictureRenderers[0]->GetGameObject());
  EXPECT_EQ(difference->GetTransform().Position(), (Engine::Vec3{1.5f, -2, 0}));
  // The record's scale_x of 0.8 applied to a tap area 1 unit wide.
  EXPECT_FLOAT_EQ(difference->tapArea->WorldBounds().w, 0.8f);
  EXPECT_EQ(difference->ObjData().get(), &data->hiddenObjects[0]);  // shared, not copied
  // Both copies get a hit box of the image size at 100 texels to a unit: 2160 x 1620 becomes 21.6
  // x 16.2.
  for (const auto& hitbox : setup->pictureHitboxes)
    EXPECT_EQ(hitbox->GetTransform().LocalScale(), (Engine::Vec3{21.6f, 16.2f, 1}));
}

TEST_F(PictureStageTest, SavingTakesWhereTheDifferenceIsNowAndSetsZoomForBigPictures) {
  struct Case {
    int width;
    float maxZoom;
    float saved;
  };
  // A max_zoom of -1 is replaced by 3 for the 4096 wide picture but left alone at 4000, and a
  // value already set, 2.5, is kept even on the big one.
  for (const Case c : {Case{4096, -1, 3}, Case{4000, -1, -1}, Case{4096, 2.5f, 2.5f}}) {
    SCOPED_TRACE(c.width);
    // The previous row's world goes away with its objects, so setup points at nothing usable until
    // Build assigns it again.
    Fresh();
    Build(c.width, 720);
    data->max_zoom = c.maxZoom;
    HiddenObject* difference = setup->HiddenObjects()[0].Get();
    // Only the transform moves here; the record still says x = 1.5, so the 3 found after saving
    // must have been read from the object.
    difference->GetTransform().SetLocalPosition({3, 1, 0});
    Engine::LogCapture log;
    setup->SaveData();
    EXPECT_FLOAT_EQ(data->max_zoom, c.saved);
    ASSERT_EQ(data->hiddenObjects.size(), 1u);
    EXPECT_FLOAT_EQ(data->hiddenObjects[0].x, 3);
    EXPECT_EQ(data->hiddenObjects[0].sprite_name, "1_1_kite");
    // The difference follows its rewritten record rather than the one that was replaced.
    EXPECT_EQ(difference->ObjData().get(), &data->hiddenObjects[0]);
    // The error is logged, yet the records in memory have been rewritten all the same.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Can't save json data on mobile"));
  }
}

TEST_F(PictureStageTest, EditModeClicksRaiseTheRecordAndNeverMarkFound) {
  Build(1080, 720);
  HiddenObject* difference = setup->HiddenObjects()[0].Get();
  ASSERT_TRUE(difference->isEditMode);
  // Listeners of the stage reach differences made after they subscribed only.
  std::string clicked;
  setup->onHiddenObjClick.Add(
      [&](HiddenObject&, const HiddenObjectDataPtr& record) { clicked = record->sprite_name; });
  // Setup made this difference inside Build, before the listener was added, so clicked stays
  // empty.
  difference->OnClick();
  EXPECT_EQ(clicked, "");
  HiddenObjectData extra;
  extra.sprite_name = "1_1_new";
  HiddenObject* added = setup->AddHiddenObj(std::make_shared<HiddenObjectData>(extra));
  ASSERT_NE(added, nullptr);
  added->OnClick();
  EXPECT_EQ(clicked, "1_1_new");
  EXPECT_FALSE(added->IsFound());
  // Destroying the object directly, without telling the stage, must still take it off the stage's
  // list, leaving the one from Build.
  t->world.Destroy(&added->GetGameObject());
  t->Frames(1);
  EXPECT_EQ(setup->HiddenObjects().size(), 1u);
  setup->ResetRemoveAllHiddenObjects();
  t->Frames(1);
  EXPECT_TRUE(setup->HiddenObjects().empty());
}

}  // namespace
}  // namespace Testing
