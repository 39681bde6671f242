#pragma once
// Opacity and interaction of a whole subtree: alpha multiplies down the tree, a group that is
// not interactable switches off the widgets below it, and one that does not block raycasts lets
// taps fall through its elements to whatever lies underneath.
#include "engine/core/Component.h"

namespace Engine {

class CanvasGroup final : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  // Starts afresh instead of combining with the groups above.
  bool ignoreParentGroups = false;

  // Tween hooks (DoFade).
  float GetAlpha() const { return alpha; }
  void SetAlpha(float a) { alpha = a; }
};

}  // namespace Engine
