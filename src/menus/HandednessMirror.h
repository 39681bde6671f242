#pragma once
// Puts a UI rectangle on the other side of its parent while the left-handed layout is on
// (AccessibilityOptions::LeftHanded): anchors, pivot and position are mirrored left to right, and
// a text on it is aligned to the other side. The layout as built is the right-handed one; a
// change of the option applies at once. The UI kit adds it (UiKit::FollowHand) to the buttons a
// thumb reaches for.
#include "engine/core/Component.h"

namespace Engine {
class RectTransform;
}

class HandednessMirror final : public Engine::Component {
 public:
  // Mirrors `rect` left to right (applying it twice gives the rectangle back).
  static void Mirror(Engine::RectTransform& rect);
  bool IsMirrored() const { return mirrored_; }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void Follow();
  bool mirrored_ = false;
};
