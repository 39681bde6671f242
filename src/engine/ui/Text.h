#pragma once
// A text drawn with a TrueType font: size in canvas units, colour, nine alignments, wrapping,
// best fit (the largest size between min and max at which the text fits without splitting a
// word), line spacing and rich-text tags (see RichText.h). Inline sprites come from the text's
// sprite atlas or the font library's default one.
//
// Glyphs are rasterised at the canvas's pixel scale, once per change of text, size or box:
// unchanged texts reuse their textures from frame to frame, and colour changes only tint them.
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

class Text : public Graphic {
 public:
  float fontSize = 36;
  bool bold = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  bool bestFit = false;
  float minSize = 10;
  float maxSize = 40;
  float lineSpacing = 1;
  bool richText = true;
  // Resource path of the atlas for <sprite> tags; empty uses FontLibrary's default.
  std::string spriteAtlas;
  // Draws only inside its own rectangle, shifted left by scrollX canvas units (input fields
  // keep their caret in view this way).
  bool clipToRect = false;
  float scrollX = 0;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  // What a reader sees: the text without its tags.
  std::string PlainText() const;
  std::vector<RichTextRun> Runs() const;

  // The size best fit settled on at the last layout (fontSize without best fit).
  float FittedSize();
  // The text's unwrapped extent in canvas units.
  Vec2 PreferredSize();
  // The current layout (pixels, box top-left origin) and the pixel scale it was made at.
  const TextLayoutResult& Layout();

  // A caret drawn before code point `index` (input fields); none hides it.
  void SetCaret(std::optional<int> index, Color caretColor = {0.1f, 0.1f, 0.1f, 1},
                float widthUnits = 3);
  // Local point (canvas units, relative to the pivot) of the caret at `index`: its bottom and
  // top on the caret line.
  std::pair<Vec2, Vec2> CaretLocalLine(int index);
  // Left and right ends of the widest laid-out line, in canvas units from the rectangle's left
  // edge, before scrolling.
  std::pair<float, float> LaidExtent();

  // Glyph runs rasterised so far; unchanged texts add none from frame to frame.
  int RasterisedCount() const { return rasterised_; }

  void Draw(const UiDrawContext& context) override;

 private:
  struct LayoutKey {
    std::string text;
    float fontSize, minSize, maxSize, lineSpacing, boxW, boxH, scale;
    bool bold, wrap, bestFit, richText;
    TextAnchor alignment;
    std::string atlas;
    bool operator==(const LayoutKey&) const = default;
  };
  using GlyphKey = std::tuple<std::string, int, bool>;

  LayoutKey MakeKey(float boxW, float boxH, float scale) const;
  void EnsureLayout(float boxW, float boxH, float scale);
  void EnsureTextures();
  std::string AtlasPath() const;
  SpritePtr InlineSprite(const std::string& name);
  // Box and scale the last draw used (or the element's own before any draw).
  void LayoutForCurrentRect();

  std::string text_;
  std::optional<LayoutKey> key_;
  TextLayoutResult layout_;
  float fitted_ = 0;
  float layoutScale_ = 1;
  bool texturesReady_ = false;
  std::map<GlyphKey, TexturePtr> glyphs_;
  std::map<std::string, SpritePtr> sprites_;
  std::optional<int> caret_;
  Color caretColor_{0.1f, 0.1f, 0.1f, 1};
  float caretWidth_ = 3;
  int rasterised_ = 0;
};

}  // namespace Engine
