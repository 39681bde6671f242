#pragma once
// One tile of the story map: frame, thumbnail, level number, lit stars, and for a locked stage
// the padlock and the stars it still needs. An open tile starts its stage; a locked one says
// how many more stars it takes.
#include <vector>

#include "content/StageData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandlerList.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/home/TileThumbnail.h"

class StageSelectItem : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> frameImage;
  Engine::Ref<Engine::GameObject> completedMark;
  Engine::Ref<Engine::GameObject> lockMark;
  Engine::Ref<Engine::Image> thumbnail;
  Engine::Ref<Engine::Image> thumbnailLocked;
  Engine::SpritePtr completedFrameSprite;
  Engine::SpritePtr unlockedFrameSprite;
  Engine::Ref<Engine::Text> textStageNumber;
  Engine::Ref<Engine::Text> starRequireText;
  std::vector<Engine::Ref<Engine::GameObject>> stars;
  // The star slots; a locked tile shows its requirement in their place.
  Engine::Ref<Engine::GameObject> starRow;

  std::int32_t stageID = 0;
  bool isUnlocked = false;
  bool isCompleted = false;
  // Raised with the stage when an open tile is chosen.
  Engine::HandlerList<StageSelectItem&, const StageDataPtr&> onClick;
  StageDataPtr stageData;
  std::int32_t playerTotalStar = 0;

  void Setup(StageDataPtr p_StageData, std::int32_t p_PlayerTotalStar);
  // Bound to the tile's button.
  void OnClick();

  // The stars lit at setup.
  std::int32_t StarsShown() const { return starsShown_; }
  // Loads the thumbnail now if the tile is near the display (otherwise a later frame does).
  void ShowThumbnail() { thumbnail_.Update(GetGameObject()); }

 protected:
  void LateUpdate() override { thumbnail_.Update(GetGameObject()); }

 private:
  void RefreshLook();

  TileThumbnail thumbnail_;
  std::int32_t starsShown_ = 0;
};
