/*
 * Lays children out in a line, one algorithm serving rows and columns by mapping width and height
 * onto a main and a cross axis. It measures the children, optionally resizes the group, optionally
 * overrides the measured sizes, then places the children one after another. The group's size must
 * be read after fitting, or alignment would use the old room.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

namespace Engine {

void HorizontalOrVerticalLayoutGroup::ApplyLayout() {
  RectTransform& own = OwnRect();
  const std::vector<RectTransform*> children = LayoutChildren();
  const int n = static_cast<int>(children.size());
  // Work in (main, cross) terms: main runs along the row or column.
  const bool controlMain = vertical_ ? controlChildHeight : controlChildWidth;
  const bool controlCross = vertical_ ? controlChildWidth : controlChildHeight;
  const float padMainStart = vertical_ ? padding.top : padding.left;
  const float padMain = vertical_ ? padding.top + padding.bottom : padding.left + padding.right;
  const float padCrossStart = vertical_ ? padding.left : padding.top;
  const float padCross = vertical_ ? padding.left + padding.right : padding.top + padding.bottom;
  const float gaps = spacing * static_cast<float>(std::max(0, n - 1));

  std::vector<float> mainSizes(n), crossSizes(n);
  for (int i = 0; i < n; ++i) {
    const Vec2 s = children[i]->Size();
    mainSizes[i] = vertical_ ? s.y : s.x;
    crossSizes[i] = vertical_ ? s.x : s.y;
  }
  float total = gaps;
  for (float m : mainSizes) total += m;
  if (fitContent) {
    own.SetSizeWithCurrentAnchors(vertical_ ? Axis::Vertical : Axis::Horizontal, total + padMain);
  }
  const Vec2 size = own.Size();
  const float roomMain = (vertical_ ? size.y : size.x) - padMain;
  const float roomCross = (vertical_ ? size.x : size.y) - padCross;
  // Fitting takes precedence: the group then follows the children's own sizes, so they are not
  // shared out.
  if (controlMain && !fitContent && n > 0) {
    // Three children in a room of 320 with spacing 10 get (320 - 20) / 3 = 100 each; gaps wider
    // than the room give zero, not a negative size.
    const float share = std::max(0.f, (roomMain - gaps) / static_cast<float>(n));
    std::fill(mainSizes.begin(), mainSizes.end(), share);
    total = roomMain;
  }
  if (controlCross) std::fill(crossSizes.begin(), crossSizes.end(), std::max(0.f, roomCross));

  const float alignMain =
      vertical_ ? VerticalFraction(childAlignment) : HorizontalFraction(childAlignment);
  const float alignCross =
      vertical_ ? HorizontalFraction(childAlignment) : VerticalFraction(childAlignment);
  // When children overflow, the leftover is negative and any nonzero fraction starts the line
  // before the padding edge.
  float at = padMainStart + (roomMain - total) * alignMain;
  for (int i = 0; i < n; ++i) {
    const float cross = padCrossStart + (roomCross - crossSizes[i]) * alignCross;
    if (vertical_)
      PlaceChild(*children[i], cross, at, crossSizes[i], mainSizes[i]);
    else
      PlaceChild(*children[i], at, cross, mainSizes[i], crossSizes[i]);
    at += mainSizes[i] + spacing;
  }
}

}  // namespace Engine
