/*
 * Resolves a clip's tracks to objects and alpha targets once, then writes evaluated values to them
 * on each Apply. Tracks that cannot be resolved are left out of the bound list, so Apply only has
 * to check whether an object still exists.
 */
#include "engine/animation/ClipBinding.h"

#include <utility>

#include "engine/log/Log.h"

namespace Engine {

namespace {

// The Ref guards the raw interface pointer, which is used only while the component lives. An empty
// result tells the constructor that there is no receiver.
AlphaTarget ReceiverOf(GameObject& object) {
  auto* receiver = object.GetComponent<IAlphaReceiver>();
  if (!receiver) return {};
  return [ref = Ref<Component>(dynamic_cast<Component*>(receiver)), receiver](float alpha) {
    if (ref) receiver->SetAlpha(alpha);
  };
}

}  // namespace

ClipBinding::ClipBinding(AnimationClipPtr clip, GameObject& root, const AlphaTarget& rootAlpha)
    : clip_(std::move(clip)) {
  if (!clip_) return;
  for (const AnimationTrack& track : clip_->Tracks()) {
    GameObject* object = track.path.empty() ? &root : root.Find(track.path);
    if (!object) {
      Log::Warning("Animation clip '{}': '{}' has no descendant '{}'; its {} track is skipped",
                   clip_->Name(), root.Name(), track.path, PropertyName(track.property));
      continue;
    }
    // The track pointer stays valid because `clip_` shares ownership of the const clip.
    Bound bound{&track, Ref<GameObject>(object), {}};
    if (track.property == AnimatedProperty::Alpha) {
      // `rootAlpha` wins only for the object itself; a track on "Glow" uses Glow's own receiver
      // even when `rootAlpha` is set.
      bound.alpha = track.path.empty() && rootAlpha ? rootAlpha : ReceiverOf(*object);
      if (!bound.alpha) {
        Log::Warning("Animation clip '{}': '{}' has no alpha target; its alpha track is skipped",
                     clip_->Name(), object->Name());
        continue;
      }
    }
    bound_.push_back(std::move(bound));
  }
}

// Tracks are written in clip order, so of two tracks for the same property and object the later
// one wins.
void ClipBinding::Apply(float clipTime) const {
  for (const Bound& b : bound_) {
    GameObject* object = b.object.Get();
    if (!object) continue;
    const float v = b.track->Evaluate(clipTime);
    Transform& t = object->GetTransform();
    switch (b.track->property) {
      case AnimatedProperty::PositionX: {
        // Reading the whole vector first keeps the other axes, so separate X and Y tracks do not
        // undo each other.
        Vec3 p = t.LocalPosition();
        p.x = v;
        t.SetLocalPosition(p);
        break;
      }
      case AnimatedProperty::PositionY: {
        Vec3 p = t.LocalPosition();
        p.y = v;
        t.SetLocalPosition(p);
        break;
      }
      case AnimatedProperty::ScaleX: {
        Vec3 s = t.LocalScale();
        s.x = v;
        t.SetLocalScale(s);
        break;
      }
      case AnimatedProperty::ScaleY: {
        Vec3 s = t.LocalScale();
        s.y = v;
        t.SetLocalScale(s);
        break;
      }
      case AnimatedProperty::Rotation:
        t.SetLocalRotation(v);
        break;
      case AnimatedProperty::Alpha:
        b.alpha(v);
        break;
    }
  }
}

}  // namespace Engine
