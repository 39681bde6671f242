#pragma once
// A clip's tracks resolved against one object tree: the object each track moves and, for alpha
// tracks, where the alpha goes. Missing descendants and alpha targets are reported once, when
// the binding is made, and their tracks are skipped. Objects destroyed later are skipped quietly.
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Engine {

class ClipBinding {
 public:
  ClipBinding() = default;
  ClipBinding(AnimationClipPtr clip, GameObject& root, const AlphaTarget& rootAlpha);

  const AnimationClipPtr& Clip() const { return clip_; }
  // Writes the values of the clip at `clipTime` (not wrapped again).
  void Apply(float clipTime) const;

 private:
  struct Bound {
    const AnimationTrack* track;
    Ref<GameObject> object;
    AlphaTarget alpha;
  };

  AnimationClipPtr clip_;
  std::vector<Bound> bound_;
};

}  // namespace Engine
