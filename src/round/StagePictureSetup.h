#pragma once
// Lays out one stage's picture: both copies, a hit box over each and one HiddenObject per
// difference (children of the main picture, so taps through either camera reach them). On the
// stage maker it is the editing surface: differences are added, removed and saved back.
//
// The screen builder sets the renderers, hit boxes and the difference template before Setup.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "content/PictureData.h"
#include "engine/core/Component.h"
#include "engine/core/HandlerList.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "round/HiddenObject.h"

namespace QuarvFindDifference::Common {

class StagePictureSetup : public Engine::Component {
 public:
  using Template = std::function<void(Engine::GameObject& root)>;
  // Copy 1 or 2 of a picture; the packaged story atlas unless a test sets another source.
  using SpriteLoader =
      std::function<Engine::SpritePtr(int storyId, const std::string& picture, int copy)>;

  Template hiddenObjectTemplate;
  std::array<Engine::Ref<Engine::SpriteRenderer>, 2> pictureRenderers;
  std::array<Engine::Ref<Engine::GameObject>, 2> pictureHitboxes;
  SpriteLoader spriteLoader;
  // A difference was clicked in edit mode.
  Engine::HandlerList<HiddenObject&, const HiddenObjectDataPtr&> onHiddenObjClick;

  const PictureDataPtr& GetPictureData() const { return pictureData; }
  const std::vector<Engine::Ref<HiddenObject>>& HiddenObjects() const { return m_HiddenObjects; }
  // The live differences, in list order.
  std::vector<HiddenObject*> LiveHiddenObjects() const;

  // False (logged) when a picture copy is missing: the layout is then incomplete.
  bool Setup(PictureDataPtr picData);
  HiddenObject* AddHiddenObj(HiddenObjectDataPtr data);
  void DeleteHiddenObj(Engine::Object& sender);
  void ResetRemoveAllHiddenObjects();
  void SaveData();
  void SaveMockData();

 private:
  Engine::SpritePtr LoadPicture(int copy) const;

  PictureDataPtr pictureData;
  std::vector<Engine::Ref<HiddenObject>> m_HiddenObjects;
};

}  // namespace QuarvFindDifference::Common
