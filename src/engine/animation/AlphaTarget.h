#pragma once
// How an animation reaches an object's opacity without depending on UI types. An alpha track
// of a clip writes, in this order of preference:
//   1. the AlphaTarget hook its player or animator was given (for the animated object itself);
//   2. otherwise the first component of the object that implements IAlphaReceiver (an opacity
//      group or an image can implement it: its Get/SetAlpha already fit).
// Without either, the alpha track is skipped with one warning when the clip starts.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"

namespace Engine {

using AlphaTarget = std::function<void(float alpha)>;

class IAlphaReceiver {
 public:
  virtual ~IAlphaReceiver() = default;
  virtual float GetAlpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;
};

// A hook that writes to any component with Get/SetAlpha and goes quiet once it is destroyed.
template <typename T>
requires HasAlpha<T> && std::derived_from<T, Component> AlphaTarget MakeAlphaTarget(T& target) {
  return [ref = Ref<T>(target)](float alpha) {
    if (T* t = ref.Get()) t->SetAlpha(alpha);
  };
}

}  // namespace Engine
