/*
 * Places one difference on the picture and tracks whether it has been found. OnClick has two
 * paths: in edit mode it passes the record to listeners and changes nothing, in a round it marks
 * the difference found, once.
 */
#include "round/HiddenObject.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Clickable2D.h"
#include "engine/tween/Tweens.h"

namespace QuarvFindDifference::Common {

void HiddenObject::Setup(const PictureData*, HiddenObjectDataPtr objData,
                         Engine::GameObject& parent) {
  GetGameObject().SetParent(&parent);
  m_ObjData = std::move(objData);
  // Without a record the object is still reparented but keeps its transform.
  if (!m_ObjData) return;
  Engine::Transform& transform = GetTransform();
  transform.SetLocalPosition({m_ObjData->x, m_ObjData->y, 0});
  transform.SetLocalScale({m_ObjData->scale_x, m_ObjData->scale_y, 0});
}

void HiddenObject::OnClick() {
  Engine::Log::Info("clicked");
  if (isEditMode) {
    onClick.Invoke(*this, m_ObjData);
    return;
  }
  // A second call must not start the marker's fill again.
  if (isFound) return;
  if (Engine::BoxCollider2D* area = tapArea.Get()) area->SetEnabled(false);
  if (RadialFillSprite* marker = foundMarker.Get())
    Engine::DoFillAmount(*marker, 1.f, kFoundFillSeconds);
  isFound = true;
}

void HiddenObject::Awake() {
  // References set beforehand are kept; the marker search includes inactive children.
  if (!tapArea) tapArea = GetGameObject().GetComponent<Engine::BoxCollider2D>();
  if (!foundMarker) foundMarker = GetGameObject().GetComponentInChildren<RadialFillSprite>(true);
  // Rounds take taps through the round rules only; the collider click serves the stage maker.
  if (auto* clickable = GetGameObject().GetComponent<Engine::Clickable2D>())
    clickable->onClick.Add(
        [this] {
          if (isEditMode) OnClick();
        },
        this);
}

void HiddenObject::OnDestroy() {
  onDestroy.Invoke(*this);
}

}  // namespace QuarvFindDifference::Common
