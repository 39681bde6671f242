/*
 * Draws a sprite or plain colour rectangle by turning the image's settings into quads or triangles
 * for the painter. Draw settles the tint and the target rectangle first, then branches on the
 * type; the piece and mesh geometry comes from the ImageMesh functions, in local units, and
 * toScreen is passed along when painting.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiWalk.h"

namespace Engine {

namespace {
constexpr float kReferencePixelsPerUnit = 100;
}  // namespace

void Image::SetFillAmount(float amount) {
  fillAmount_ = std::clamp(amount, 0.f, 1.f);
}

void Image::SetNativeSize() {
  if (!sprite) return;
  // A sprite 200 pixels wide at 200 pixels per unit becomes 100 units wide. A density of zero or
  // less counts as 100.
  const float k =
      kReferencePixelsPerUnit / (sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100);
  RectTransform& rt = GetRectTransform();
  rt.SetSizeWithCurrentAnchors(Axis::Horizontal, sprite->rect.w * k);
  rt.SetSizeWithCurrentAnchors(Axis::Vertical, sprite->rect.h * k);
}

void Image::Draw(const UiDrawContext& context) {
  const Color tint = DrawColor(context.node.alpha);
  if (tint.a <= 0) return;
  const Affine2& toScreen = context.node.frame.toScreen;
  UiRect rect = context.node.frame.rect;
  const Texture* texture = sprite && sprite->texture ? sprite->texture.get() : nullptr;
  const RectI src = texture ? sprite->rect : RectI{};

  // Done before filling, so a fill amount is a share of the fitted rectangle. The height check
  // avoids dividing by zero.
  if (texture && preserveAspect && type != ImageType::Sliced && src.h > 0)
    rect = FitAspect(rect, static_cast<float>(src.w) / static_cast<float>(src.h));

  switch (type) {
    case ImageType::Simple:
      PaintQuad(context.painter, toScreen, rect, tint, texture, src);
      return;
    case ImageType::Sliced: {
      if (!texture || !sprite->HasBorder()) {
        PaintQuad(context.painter, toScreen, rect, tint, texture, src);
        return;
      }
      const float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100;
      const float multiplier = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1;
      // A density of 200 and a multiplier of 2 give 100 / 200 / 2 = 0.25, so a 20-pixel border is
      // drawn 5 units wide.
      const float unitsPerPixel = kReferencePixelsPerUnit / ppu / multiplier;
      for (const ImagePiece& p : SlicePieces(rect, src, sprite->border, unitsPerPixel, fillCenter))
        PaintQuad(context.painter, toScreen, p.local, tint, texture, p.src);
      return;
    }
    case ImageType::Filled: {
      if (fillAmount_ <= 0) return;
      if (fillMethod != FillMethod::Radial360) {
        const ImagePiece p = LinearFill(rect, src, fillMethod, fillOrigin, fillAmount_);
        PaintQuad(context.painter, toScreen, p.local, tint, texture, texture ? p.src : RectI{});
        return;
      }
      // The radial mesh needs texture coordinates from 0 to 1 instead of a pixel rectangle: a
      // source 64 wide at x 64 in a texture 256 wide spans 0.25 to 0.5.
      Vec2 uvMin{0, 0}, uvMax{1, 1};
      if (texture && texture->Width() > 0 && texture->Height() > 0) {
        const float tw = static_cast<float>(texture->Width());
        const float th = static_cast<float>(texture->Height());
        uvMin = {src.x / tw, src.y / th};
        uvMax = {(src.x + src.w) / tw, (src.y + src.h) / th};
      }
      const auto mesh = RadialFill(rect, uvMin, uvMax, fillAmount_, fillOrigin, fillClockwise);
      PaintTriangles(context.painter, toScreen, mesh, tint, texture);
      return;
    }
  }
}

}  // namespace Engine
