#pragma once
// The layout rectangle of a UI element, Unity-style: anchors in the parent's rectangle (0..1),
// a pivot (0..1 of the element, origin bottom-left), the pivot's offset from the anchors
// (anchoredPosition) and the size beyond the anchors' span (sizeDelta), all in canvas units with
// y up.
//
// A UI element's position lives here, not in its object's Transform: the Transform's local
// position is ignored under a canvas. Its local scale (about the pivot) and rotation (degrees,
// counter-clockwise about the pivot) do apply, so scale tweens and pressed buttons work as usual.
//
// Rectangles are computed on demand from the parent chain, so they are never stale; layout
// groups rewrite their children's fields before events and before drawing.
#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Geometry.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/UiRect.h"

namespace Engine {

class Canvas;

enum class Axis { Horizontal = 0, Vertical = 1 };

// Where an element lands inside its parent: its own rectangle (relative to its pivot) and the
// pivot's position in the parent's local space.
struct RectPlacement {
  UiRect rect;
  Vec2 pivotInParent;
};

// A rectangle in local space together with the map from that space to screen pixels.
struct UiFrame {
  UiRect rect;
  Affine2 toScreen;
};

class RectTransform final : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};

  // The pure placement rule, for a parent rectangle given in the parent's local space.
  static RectPlacement Place(const UiRect& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                             Vec2 anchoredPosition, Vec2 sizeDelta);

  // Tween hooks (DoAnchorPos).
  Vec2 GetAnchoredPosition() const { return anchoredPosition; }
  void SetAnchoredPosition(Vec2 p) { anchoredPosition = p; }

  // Offsets of the lower-left and upper-right corners from their anchors.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  void SetOffsetMin(Vec2 offset);
  void SetOffsetMax(Vec2 offset);
  void SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
  }
  // Anchors over the whole parent with zero offsets.
  void Stretch();
  // Makes the element `size` long on that axis whatever its anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // The rectangle in local space (x, y relative to the pivot) and its size, in canvas units.
  UiRect Rect() const { return Frame().rect; }
  Vec2 Size() const { return Rect().Size(); }
  // Rectangle and screen map in one walk up the parent chain.
  UiFrame Frame() const;
  // This element's frame given its parent's (used by walks that go down the tree).
  UiFrame FrameIn(const UiFrame& parent) const;
  Affine2 LocalToParent(const UiRect& parentRect) const;
  Affine2 LocalToScreen() const { return Frame().toScreen; }

  // Screen pixels (top-left origin): corners in the order bottom-left, top-left, top-right,
  // bottom-right, and their bounding box.
  std::array<Vec2, 4> ScreenCorners() const;
  RectF ScreenRect() const;
  bool ContainsScreenPoint(Vec2 screen) const;
  // The screen point in local space (relative to the pivot); none when the element is squashed
  // to nothing by a zero scale.
  std::optional<Vec2> ScreenPointToLocalPoint(Vec2 screen) const;
  Vec2 LocalPointToScreenPoint(Vec2 local) const { return LocalToScreen().Apply(local); }

  // World space is that of the canvas's camera (the "UI camera"); a canvas without one maps
  // screen pixels to world units one to one, y up from the bottom of the screen.
  std::array<Vec3, 4> GetWorldCorners() const;
  Vec3 GetWorldPosition() const;
  // Moves the pivot onto the screen point of `world` by changing anchoredPosition.
  void SetWorldPosition(Vec3 world);
  // Moves the pivot onto a screen point.
  void SetScreenPosition(Vec2 screen);

  // The canvas drawing this element (the nearest one up the tree), or null.
  Canvas* GetCanvas() const;
  // The nearest ancestor with a RectTransform, or null.
  RectTransform* ParentRect() const;
  // The frame this element is placed in: its parent's, or the screen's when it has none.
  UiFrame ParentFrame() const;
};

// The object's RectTransform, added when it has none.
RectTransform& EnsureRectTransform(GameObject& object);

}  // namespace Engine
