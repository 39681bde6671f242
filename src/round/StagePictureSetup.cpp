/*
 * Turns picture records into editable scene objects and back again. Setup creates an object for
 * each record and then loads both picture copies; AddHiddenObj is the shared way in, for loaded
 * and new differences alike. The object list follows destruction through each object's onDestroy.
 * While editing, the transforms hold the truth, and SaveData rebuilds the records from them. Click
 * listeners must be subscribed before differences are added.
 */
#include "round/StagePictureSetup.h"

#include <algorithm>
#include <random>
#include <utility>

#include "common/Const.h"
#include "content/StageResLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace QuarvFindDifference::Common {

// Skips objects already marked for destruction but not yet gone, so a difference deleted just
// before a save is not written.
std::vector<HiddenObject*> StagePictureSetup::LiveHiddenObjects() const {
  std::vector<HiddenObject*> live;
  for (const auto& ref : m_HiddenObjects)
    if (HiddenObject* object = ref.Get(); object && !object->GetGameObject().IsDestroyRequested())
      live.push_back(object);
  return live;
}

// Reads `pictureData` unchecked, so it may run only after Setup has accepted non-null data. Copies
// count from 1.
Engine::SpritePtr StagePictureSetup::LoadPicture(int copy) const {
  if (spriteLoader) return spriteLoader(pictureData->story_id, pictureData->picture_name, copy);
  return StageResLoader::LoadPictureSprite(pictureData->story_id, pictureData->picture_name, copy);
}

bool StagePictureSetup::Setup(PictureDataPtr picData) {
  pictureData = std::move(picData);
  if (!pictureData) {
    Engine::Log::Error("The picture stage got no picture data to lay out");
    return false;
  }
  // Adds to the list without clearing it; to replace a layout, call ResetRemoveAllHiddenObjects
  // first. The objects point into the record vector, so it must not grow while they do.
  m_HiddenObjects.reserve(m_HiddenObjects.size() + pictureData->hiddenObjects.size());
  for (HiddenObjectData& record : pictureData->hiddenObjects)
    AddHiddenObj(HiddenObjectDataPtr(pictureData, &record));  // shares the picture data's life
  bool complete = true;
  // Goes on after a missing copy, so both copies are tried and each missing one is logged.
  for (int i = 0; i < 2; ++i) {
    Engine::SpritePtr sprite = LoadPicture(i + 1);
    if (Engine::SpriteRenderer* renderer = pictureRenderers[i].Get()) renderer->sprite = sprite;
    if (!sprite) {
      Engine::Log::Error("Picture {} copy {} is missing; the stage cannot be laid out",
                         pictureData->picture_name, i + 1);
      complete = false;
      continue;
    }
    // Sized from the sprite: 1200 x 800 pixels give a scale of 12 x 8.
    if (Engine::GameObject* hitbox = pictureHitboxes[i].Get())
      hitbox->GetTransform().SetLocalScale({static_cast<float>(sprite->rect.w) / 100.f,
                                            static_cast<float>(sprite->rect.h) / 100.f, 1});
  }
  return complete;
}

// Does not touch the picture's record list; a new difference enters it at SaveData. Returns null
// when a precondition fails.
HiddenObject* StagePictureSetup::AddHiddenObj(HiddenObjectDataPtr data) {
  Engine::SpriteRenderer* main = pictureRenderers[0].Get();
  if (!hiddenObjectTemplate || !main || !data) {
    Engine::Log::Error("A difference cannot be added: the picture stage is not set up");
    return nullptr;
  }
  Engine::GameObject& made = GetWorld().Instantiate(hiddenObjectTemplate, &main->GetGameObject());
  auto* object = made.GetComponentInChildren<HiddenObject>(true);
  if (!object) {
    Engine::Log::Error("The difference template has no HiddenObject");
    GetWorld().Destroy(&made);
    return nullptr;
  }
  object->Setup(pictureData.get(), std::move(data), main->GetGameObject());
  // A copy of the listeners as they are now: later subscribers don't reach this difference.
  object->onClick = onHiddenObjClick;
  // Drops the object from the list however it comes to be destroyed.
  object->onDestroy.Add([this](Engine::Object& sender) { DeleteHiddenObj(sender); }, this);
  m_HiddenObjects.push_back(object);
  return object;
}

// Destroys nothing itself; it only forgets the sender, along with references that have already
// gone empty.
void StagePictureSetup::DeleteHiddenObj(Engine::Object& sender) {
  auto* object = dynamic_cast<HiddenObject*>(&sender);
  if (!object) return;
  std::erase_if(m_HiddenObjects, [object](const Engine::Ref<HiddenObject>& ref) {
    return ref.Get() == object || !ref;
  });
}

// The loop relies on Destroy being deferred: raising onDestroy at once would erase from the list
// being walked.
void StagePictureSetup::ResetRemoveAllHiddenObjects() {
  for (const auto& ref : m_HiddenObjects)
    if (HiddenObject* object = ref.Get()) GetWorld().Destroy(&object->GetGameObject());
  m_HiddenObjects.clear();
}

void StagePictureSetup::SaveData() {
  if (!pictureData) {
    Engine::Log::Error("No picture data to save");
    return;
  }
  const std::vector<HiddenObject*> live = LiveHiddenObjects();
  std::vector<HiddenObjectData> records;
  records.reserve(live.size());
  // Positions and scales are local, hence relative to the main picture.
  for (HiddenObject* object : live) {
    const Engine::Transform& t = object->GetTransform();
    HiddenObjectData record;
    record.x = t.LocalPosition().x;
    record.y = t.LocalPosition().y;
    record.scale_x = t.LocalScale().x;
    record.scale_y = t.LocalScale().y;
    if (object->ObjData()) record.sprite_name = object->ObjData()->sprite_name;
    records.push_back(std::move(record));
  }
  // The old records die with the swap below; each difference follows its new record so none
  // is left pointing at freed memory.
  std::vector<HiddenObjectData> old = std::exchange(pictureData->hiddenObjects, std::move(records));
  // Record i was made from live object i, so the indexes match. `old` keeps the former records
  // alive until the function ends.
  for (std::size_t i = 0; i < live.size(); ++i)
    live[i]->Rebind(HiddenObjectDataPtr(pictureData, &pictureData->hiddenObjects[i]));
  const Engine::SpriteRenderer* main = pictureRenderers[0].Get();
  const int width = main && main->sprite ? main->sprite->rect.w : 0;
  // Fills in a zoom limit only where none is set: a width of 4001 qualifies, 4000 does not, nor
  // does a missing sprite, which counts as 0.
  if (pictureData->max_zoom <= 0 && width > 4000)
    pictureData->max_zoom = Const::ZOOM_MAX_BIG_PICTURE;
  pictureData->SavePictureData();
}

void StagePictureSetup::SaveMockData() {
  Engine::Log::Warning("saving mock data");
  ::PictureData mock;
  mock.picture_name = "testPicName";
  std::random_device seed;
  std::mt19937 random(seed());
  // The distribution leaves out its upper bound, so the next float above 2 is given to let 2
  // itself occur.
  std::uniform_real_distribution<float> x(-2.f, std::nextafter(2.f, 3.f));
  std::uniform_real_distribution<float> y(-4.f, std::nextafter(4.f, 5.f));
  for (int i = 0; i < 3; ++i) {
    HiddenObjectData record;
    record.sprite_name = "ACT_43";
    record.x = x(random);
    record.y = y(random);
    mock.hiddenObjects.push_back(record);
  }
  mock.SavePictureData();
}

}  // namespace QuarvFindDifference::Common
