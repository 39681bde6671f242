#pragma once
// One difference on the picture: an invisible tap area (a BoxCollider2D on the tap-item layer)
// and a found marker that fills in when the difference is found. Rounds find differences through
// the round rules' tap query; in edit mode a click raises onClick instead.
//
// Built by the difference template (see PictureStageTemplates) and placed by Setup as a child
// of the main picture.
#include <memory>

#include "content/HiddenObjectData.h"
#include "content/PictureData.h"
#include "engine/core/Component.h"
#include "engine/core/HandlerList.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "round/RadialFillSprite.h"

namespace Engine {
class GameObject;
}

namespace QuarvFindDifference::Common {

// A difference record; shared with the picture data it came from (identity matters: the
// wanted list matches entries to differences by the record object).
using HiddenObjectDataPtr = std::shared_ptr<HiddenObjectData>;

class HiddenObject : public Engine::Component {
 public:
  static constexpr float kFoundFillSeconds = 0.8f;

  Engine::Ref<Engine::BoxCollider2D> tapArea;
  Engine::Ref<RadialFillSprite> foundMarker;
  bool isEditMode = false;

  // Raised on a click in edit mode, with the difference's record.
  Engine::HandlerList<HiddenObject&, const HiddenObjectDataPtr&> onClick;
  // Raised when the difference is destroyed.
  Engine::HandlerList<Engine::Object&> onDestroy;

  bool IsFound() const { return isFound; }
  const HiddenObjectDataPtr& ObjData() const { return m_ObjData; }
  // Points the difference at another record (after the picture data was rewritten).
  void Rebind(HiddenObjectDataPtr data) { m_ObjData = std::move(data); }

  void Setup(const PictureData* picData, HiddenObjectDataPtr objData, Engine::GameObject& parent);
  void OnClick();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  HiddenObjectDataPtr m_ObjData;
  bool isFound = false;
};

}  // namespace QuarvFindDifference::Common
