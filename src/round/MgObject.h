#pragma once
// The handle other code calls to show or hide a UI piece: runs every MgAnimBase on its own
// object, in component order, together. Add the animations before the object wakes (in its
// template builder); they are collected on creation.
//
//   auto& mark = world.Instantiate(BuildWrongMark, container).GetComponent<MgObject>();
//   mark->Show(false);  // then wait mark->GetAnimBase()->AnimTime() before hiding
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "round/MgAnimBase.h"

class MgObject : public Engine::Component {
 public:
  void Show(bool immediately);
  void Hide(bool immediately);
  // Show(false) when `value`, else Hide(false).
  void ToggleShow(bool value);
  // The first animation, or null when the object has none.
  MgAnimBase* GetAnimBase() const;

  std::vector<Engine::Ref<MgAnimBase>> m_AnimList;

 protected:
  void Awake() override;
};
