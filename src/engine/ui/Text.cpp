/*
 * Lays text out in pixels, rasterises its pieces into textures and draws them as tinted quads. A
 * key of the inputs decides when the layout is rebuilt; a rebuild marks the textures stale, and
 * drawing refreshes them only when the text may be visible. Size and caret queries share that
 * cached layout, except the preferred size, which is measured separately. Layout coordinates run
 * down from the top of the box in pixels, while drawing works in canvas units running up, hence
 * the divisions by scale and the subtractions from the top.
 */
#include "engine/ui/Text.h"

#include <SDL_surface.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPaint.h"
#include "engine/ui/UiWalk.h"

namespace Engine {

namespace {

// Lets the layout code measure through the font library without knowing about it. Sprites come
// through a callback, so loading and caching them stays with the Text; the measurer holds a
// reference to the library and is only built as a local.
class FontMeasurer final : public TextMeasurer {
 public:
  FontMeasurer(FontLibrary& fonts, std::function<SpritePtr(const std::string&)> sprite)
      : fonts_(fonts), sprite_(std::move(sprite)) {}
  float Width(std::string_view utf8, int px, bool bold) override {
    return fonts_.Width(utf8, px, bold);
  }
  float Ascent(int px, bool bold) override { return fonts_.Ascent(px, bold); }
  float Descent(int px, bool bold) override { return fonts_.Descent(px, bold); }
  float LineHeight(int px, bool bold) override { return fonts_.LineHeight(px, bold); }
  std::optional<float> SpriteAspect(const std::string& name) override {
    const SpritePtr s = sprite_(name);
    // Without an aspect the layout gives the sprite zero width. The height test also keeps the
    // division below from dividing by zero.
    if (!s || s->rect.h <= 0) return std::nullopt;
    return static_cast<float>(s->rect.w) / static_cast<float>(s->rect.h);
  }

 private:
  FontLibrary& fonts_;
  std::function<SpritePtr(const std::string&)> sprite_;
};

}  // namespace

std::vector<RichTextRun> Text::Runs() const {
  return richText ? ParseRichText(text_) : PlainRuns(text_);
}

std::string Text::PlainText() const {
  return richText ? Engine::PlainText(ParseRichText(text_)) : text_;
}

std::string Text::AtlasPath() const {
  if (!spriteAtlas.empty()) return spriteAtlas;
  if (const FontLibrary* fonts = GetWorld().FindService<FontLibrary>())
    return fonts->defaultSpriteAtlas;
  return {};
}

SpritePtr Text::InlineSprite(const std::string& name) {
  // A null entry counts as found too, so a missing sprite isn't looked up again.
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  SpritePtr sprite;
  const std::string path = AtlasPath();
  Graphics* graphics = GetWorld().FindService<Graphics>();
  if (path.empty()) {
    Log::Warning("Text '{}' shows the sprite '{}' but has no sprite atlas", GetGameObject().Name(),
                 name);
  } else if (graphics && graphics->IsOpen()) {
    SpriteAtlas* atlas = graphics->LoadAtlas(path);
    if (atlas && atlas->HasSprite(name))
      sprite = atlas->GetSprite(name);
    else if (atlas)
      Log::Warning("Text '{}': the atlas '{}' has no sprite '{}'", GetGameObject().Name(), path,
                   name);
  }
  // Remembered even when missing, so the warning comes once per layout, not once per frame.
  sprites_[name] = sprite;
  return sprite;
}

Text::LayoutKey Text::MakeKey(float boxW, float boxH, float scale) const {
  // The box is rounded to whole pixels, so widths of 199.8 and 200.2 share a layout. The text's
  // own colour, scrolling and the caret are left out because they are applied while drawing and
  // don't move the lines.
  return {text_, fontSize, minSize, maxSize, lineSpacing, std::round(boxW), std::round(boxH),
          scale, bold,     wrap,    bestFit, richText,    alignment,        AtlasPath()};
}

void Text::EnsureLayout(float boxW, float boxH, float scale) {
  LayoutKey key = MakeKey(boxW, boxH, scale);
  if (key_ && *key_ == key) return;
  // Names are resolved within one atlas, so cached sprites survive a change of text but not a
  // change of atlas path.
  if (!key_ || key_->atlas != key.atlas) sprites_.clear();
  key_ = std::move(key);
  texturesReady_ = false;
  layoutScale_ = scale;

  std::vector<RichTextRun> runs = Runs();
  if (bold)
    for (RichTextRun& r : runs) r.bold = true;
  FontMeasurer measurer(FontLibrary::Of(GetWorld()),
                        [this](const std::string& name) { return InlineSprite(name); });
  TextLayoutOptions options;
  options.boxWidth = std::round(boxW);
  options.boxHeight = std::round(boxH);
  options.wrap = wrap;
  options.lineSpacing = lineSpacing;
  options.alignment = alignment;
  options.pixelsPerUnit = scale;
  if (!bestFit) {
    options.fontSize = fontSize;
    layout_ = LayoutText(runs, options, measurer);
    fitted_ = fontSize;
    return;
  }
  // Sorts the two limits and keeps them at 1 or more, so the search starts from a valid range even
  // when minSize is above maxSize.
  int lo = std::max(1, static_cast<int>(std::lround(std::min(minSize, maxSize))));
  int hi = std::max(lo, static_cast<int>(std::lround(std::max(minSize, maxSize))));
  auto layoutAt = [&](int size) {
    options.fontSize = static_cast<float>(size);
    // Sizes set absolutely on a run shrink along with the rest: with maxSize 40 and a trial size
    // of 20 the factor is 0.5, so a run of size 30 is laid out at 15.
    options.absoluteSizeScale = maxSize > 0 ? static_cast<float>(size) / maxSize : 1;
    return LayoutText(runs, options, measurer);
  };
  // The largest size that fits; fitting only gets easier as the size shrinks.
  while (lo < hi) {
    // Rounds up so the range always narrows. With lo 10 and hi 11, rounding down would try 10, and
    // a fit would set lo to 10 again without end.
    const int mid = (lo + hi + 1) / 2;
    if (layoutAt(mid).fits)
      lo = mid;
    else
      hi = mid - 1;
  }
  // Laid out once more because the last trial may have been a size that failed. When no size fits,
  // this is the lower limit and the text overflows.
  layout_ = layoutAt(lo);
  fitted_ = static_cast<float>(lo);
}

void Text::EnsureTextures() {
  if (texturesReady_) return;
  texturesReady_ = true;
  Graphics* graphics = GetWorld().FindService<Graphics>();
  if (!graphics || !graphics->IsOpen()) return;
  FontLibrary& fonts = FontLibrary::Of(GetWorld());
  // Built afresh from the current layout: textures still in use are carried over from the old map,
  // and the others are released when it is replaced. Colour is not in the key, so equal pieces of
  // different colours share a texture.
  std::map<GlyphKey, TexturePtr> next;
  for (const LaidLine& line : layout_.lines)
    for (const LaidPiece& p : line.pieces) {
      if (p.text.empty() || !p.sprite.empty()) continue;
      GlyphKey key{p.text, p.pixelSize, p.bold};
      if (next.contains(key)) continue;
      if (auto it = glyphs_.find(key); it != glyphs_.end()) {
        next.emplace(key, it->second);
        continue;
      }
      // Spaces alone render to nothing worth a texture.
      if (p.text.find_first_not_of(" \t") == std::string::npos) continue;
      SDL_Surface* surface = fonts.Render(p.text, p.pixelSize, p.bold);
      if (!surface) continue;
      next.emplace(key, graphics->CreateTexture(surface));
      SDL_FreeSurface(surface);
      ++rasterised_;
    }
  glyphs_ = std::move(next);
}

void Text::LayoutForCurrentRect() {
  const UiRect r = GetRectTransform().Rect();
  const Canvas* canvas = GetRectTransform().GetCanvas();
  const float scale = canvas ? canvas->ScaleFactor() : 1;
  // The layout works in pixels: a rectangle 200 units wide at scale 1.5 becomes a box of 300.
  EnsureLayout(r.width * scale, r.height * scale, scale);
}

const TextLayoutResult& Text::Layout() {
  LayoutForCurrentRect();
  return layout_;
}

float Text::FittedSize() {
  LayoutForCurrentRect();
  return fitted_;
}

// Measures without wrapping and leaves the cached layout alone, so asking for this size doesn't
// cause textures to be rebuilt. With best fit it reports the extent at maxSize, not at the fitted
// size.
Vec2 Text::PreferredSize() {
  const Canvas* canvas = GetRectTransform().GetCanvas();
  const float scale = canvas ? canvas->ScaleFactor() : 1;
  std::vector<RichTextRun> runs = Runs();
  if (bold)
    for (RichTextRun& r : runs) r.bold = true;
  FontMeasurer measurer(FontLibrary::Of(GetWorld()),
                        [this](const std::string& name) { return InlineSprite(name); });
  TextLayoutOptions options;
  options.wrap = false;
  options.lineSpacing = lineSpacing;
  options.fontSize = bestFit ? maxSize : fontSize;
  options.pixelsPerUnit = scale;
  const TextLayoutResult r = LayoutText(runs, options, measurer);
  return {r.width / scale, r.height / scale};
}

void Text::SetCaret(std::optional<int> index, Color caretColor, float widthUnits) {
  caret_ = index;
  caretColor_ = caretColor;
  caretWidth_ = widthUnits;
}

std::pair<Vec2, Vec2> Text::CaretLocalLine(int index) {
  LayoutForCurrentRect();
  const UiRect r = GetRectTransform().Rect();
  FontMeasurer measurer(FontLibrary::Of(GetWorld()),
                        [this](const std::string& name) { return InlineSprite(name); });
  const CaretPlace c = LocateCaret(layout_, index, measurer);
  const float s = layoutScale_;
  // Flips the axis: with r.y = -20, height 40, scale 2 and c.top = 10 the caret's top is at -20 +
  // 40 - 5 = 15.
  const float x = r.x - scrollX + c.x / s, top = r.y + r.height - c.top / s;
  return {{x, top - c.height / s}, {x, top}};
}

std::pair<float, float> Text::LaidExtent() {
  LayoutForCurrentRect();
  float left = 0, right = 0;
  bool first = true;
  for (const LaidLine& l : layout_.lines) {
    const float a = l.x / layoutScale_, b = (l.x + l.width) / layoutScale_;
    // The first line sets both ends. Starting from 0 would be wrong for right-aligned lines, whose
    // left ends may all lie well inside the box.
    left = first ? a : std::min(left, a);
    right = first ? b : std::max(right, b);
    first = false;
  }
  return {left, right};
}

void Text::Draw(const UiDrawContext& context) {
  const UiRect& r = context.node.frame.rect;
  const float scale = context.canvasScale;
  EnsureLayout(r.width * scale, r.height * scale, scale);
  // Nothing of it can show (a tile scrolled far down its list): its lines are rasterised only
  // once they may. Its own size around it allows for lines that overflow the rect.
  const RectF bounds = ScreenBounds(context.node.frame);
  const SizeI screen = context.painter.ScreenSize();
  RectF visible{0, 0, static_cast<float>(screen.w), static_cast<float>(screen.h)};
  if (const std::optional<RectF> clip = context.painter.CurrentClip())
    visible = visible.Intersect(*clip);
  const RectF reach{bounds.x - bounds.w, bounds.y - bounds.h, bounds.w * 3, bounds.h * 3};
  const RectF shown = reach.Intersect(visible);
  // A screen size of zero skips this test, so the text is then drawn rather than dropped.
  if (screen.w > 0 && screen.h > 0 && (shown.w <= 0 || shown.h <= 0)) return;
  EnsureTextures();
  const Affine2& toScreen = context.node.frame.toScreen;
  const float groupAlpha = context.node.alpha;
  FontLibrary& fonts = FontLibrary::Of(GetWorld());
  const float top = r.y + r.height;
  const float left = r.x - scrollX;
  if (clipToRect) {
    // Returns before the clip is pushed, and nothing returns after it, so each push meets the pop
    // at the end.
    if (bounds.w <= 0 || bounds.h <= 0) return;
    context.painter.PushClip(bounds);
  }
  for (const LaidLine& line : layout_.lines)
    for (const LaidPiece& p : line.pieces) {
      if (!p.sprite.empty()) {
        const SpritePtr sprite = InlineSprite(p.sprite);
        if (!sprite || !sprite->texture) continue;
        const float h = p.height / scale;
        // Works out to the baseline itself as the quad's lower edge, so a sprite stands on the
        // line like a capital letter.
        const float y = top - (line.baseline - p.height) / scale - h;
        PaintQuad(context.painter, toScreen, {left + p.x / scale, y, p.width / scale, h},
                  Color{1, 1, 1, color.a * StateTint().a * groupAlpha}, sprite->texture.get(),
                  sprite->rect);
        continue;
      }
      auto it = glyphs_.find(GlyphKey{p.text, p.pixelSize, p.bold});
      if (it == glyphs_.end() || !it->second) continue;
      const Texture& texture = *it->second;
      const float w = static_cast<float>(texture.Width()) / scale;
      const float h = static_cast<float>(texture.Height()) / scale;
      // A glyph texture starts one ascent above the baseline. With top 50, baseline 30, ascent 24,
      // scale 2 and a texture 32 pixels high, y is 50 - 3 - 16 = 31.
      const float y = top - (line.baseline - fonts.Ascent(p.pixelSize, p.bold)) / scale - h;
      // A run's colour replaces the text's colour but is still multiplied by its alpha, so fading
      // the text fades coloured runs too.
      Color c = p.color ? Color{p.color->r, p.color->g, p.color->b, p.color->a * color.a} : color;
      c = c * StateTint();
      c.a *= groupAlpha;
      PaintQuad(context.painter, toScreen, {left + p.x / scale, y, w, h}, c, &texture,
                {0, 0, texture.Width(), texture.Height()});
    }
  if (caret_) {
    FontMeasurer measurer(fonts, [this](const std::string& name) { return InlineSprite(name); });
    const CaretPlace place = LocateCaret(layout_, *caret_, measurer);
    const float h = place.height / scale;
    const float x = left + place.x / scale;
    Color c = caretColor_;
    c.a *= groupAlpha;
    // Centred on the gap between characters, with its width in canvas units. It follows the
    // group's alpha but not the state tint, and is drawn before the clip is popped, so clipping
    // applies to it.
    PaintQuad(context.painter, toScreen,
              {x - caretWidth_ / 2, top - place.top / scale - h, caretWidth_, h}, c, nullptr);
  }
  if (clipToRect) context.painter.PopClip();
}

}  // namespace Engine
