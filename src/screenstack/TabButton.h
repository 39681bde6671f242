#pragma once
// One tab of a tab bar; subclasses restyle it in SetNormal/SetActive.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Ovix::View {

class TabButton : public Engine::Component {
 public:
  // Width and left edge in the bar's units; the tab keeps its height.
  virtual void Resize(float width, float left);
  virtual void SetNormal() {}
  virtual void SetActive() {}

 protected:
  void Awake() override;

  Engine::Ref<Engine::RectTransform> m_Rect;
};

}  // namespace Ovix::View
