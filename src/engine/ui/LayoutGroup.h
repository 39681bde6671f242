#pragma once
// Base of the layout groups, which place their active children (those with a RectTransform)
// inside their own rectangle less the padding. A placed child is anchored at the group's
// top-left corner; its own pivot is kept.
//
// Groups run before events and before drawing; nested groups run inner first (so an inner
// group's fitted size is known), then outer, then inner again (so an inner group whose size the
// outer one set places its children in that size).
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  Padding padding;
  // Where the block of children sits when it is smaller than the room.
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  virtual void ApplyLayout() = 0;

  // Every live layout group in the tree under `root` (itself included); `groups` is room the
  // caller keeps from one frame to the next.
  static void ApplyAll(GameObject& root, std::vector<LayoutGroup*>& groups);

 protected:
  void Awake() override;
  RectTransform& OwnRect() const;
  std::vector<RectTransform*> LayoutChildren() const;
  // Places `child` with its left and top edges at that distance from the group's top-left.
  static void PlaceChild(RectTransform& child, float left, float top, float width, float height);
};

}  // namespace Engine
