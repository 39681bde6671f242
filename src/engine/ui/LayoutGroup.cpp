/*
 * Gives layout groups their shared steps: finding the children to place, placing one, and running
 * the groups of a tree in order. ApplyAll gathers them through CollectLive and calls each group's
 * ApplyLayout.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"

namespace Engine {

void LayoutGroup::Awake() {
  EnsureRectTransform(GetGameObject());
}

RectTransform& LayoutGroup::OwnRect() const {
  return EnsureRectTransform(GetGameObject());
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  for (const auto& child : GetGameObject().Children())
    if (child->ActiveSelf())
      if (RectTransform* r = child->GetComponent<RectTransform>()) out.push_back(r);
  return out;
}

void LayoutGroup::PlaceChild(RectTransform& child, float left, float top, float width,
                             float height) {
  // Equal anchors span nothing, so sizeDelta is the whole size. As y points up, distances down are
  // negative: top 10, height 40 and a pivot y of 0.5 give -30.
  child.anchorMin = child.anchorMax = {0, 1};
  child.sizeDelta = {width, height};
  child.anchoredPosition = {left + child.pivot.x * width, -(top + (1 - child.pivot.y) * height)};
}

namespace {

void CollectLive(const GameObject& object, std::vector<LayoutGroup*>& groups) {
  // An inactive object ends the walk, so its whole subtree is skipped.
  if (!object.ActiveInHierarchy()) return;
  for (const auto& component : object.Components())
    if (component->IsActiveAndEnabled())
      if (auto* g = dynamic_cast<LayoutGroup*>(component.get())) groups.push_back(g);
  for (const auto& child : object.Children()) CollectLive(*child, groups);
}

}  // namespace

void LayoutGroup::ApplyAll(GameObject& root, std::vector<LayoutGroup*>& groups) {
  groups.clear();
  CollectLive(root, groups);
  // Parents are collected before their descendants, so walking backwards reaches inner groups
  // first. A lone group needs no second pass.
  for (auto it = groups.rbegin(); it != groups.rend(); ++it) (*it)->ApplyLayout();
  if (groups.size() > 1)
    for (LayoutGroup* g : groups) g->ApplyLayout();
}

}  // namespace Engine
