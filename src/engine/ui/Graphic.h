#pragma once
// Base of everything a canvas draws (images, texts). The colour is the element's own; the state
// tint is set by widgets (a pressed button darkens its graphic) and multiplies the colour
// without overwriting it, so colour tweens and button states don't fight.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class Painter;
class RectTransform;
struct UiNode;

struct UiDrawContext {
  Painter& painter;
  const UiNode& node;
  // Canvas units to screen pixels (texts rasterise at this size).
  float canvasScale;
};

class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  // Whether taps can hit this graphic (and so the widgets above it).
  bool raycastTarget = true;

  // Tween hooks (DoColor, DoFade).
  Color GetColor() const { return color; }
  void SetColor(Color c) { color = c; }
  float GetAlpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }

  Color StateTint() const { return stateTint_; }
  void SetStateTint(Color tint) { stateTint_ = tint; }
  // The colour to draw with inside groups of alpha `groupAlpha`.
  Color DrawColor(float groupAlpha) const;

  RectTransform& GetRectTransform() const;

  virtual void Draw(const UiDrawContext& context) = 0;

 protected:
  void Awake() override;

 private:
  Color stateTint_{1, 1, 1, 1};
};

}  // namespace Engine
