#pragma once
// Lays rich-text runs out in a box: words wrapped at spaces (a word too long for a line is
// broken between characters), explicit line breaks, line spacing and the nine alignments.
// Everything is in pixels with the origin at the box's top-left and y down.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextMeasurer.h"

namespace Engine {

struct TextLayoutOptions {
  float boxWidth = 0;
  float boxHeight = 0;
  bool wrap = true;
  float lineSpacing = 1;
  TextAnchor alignment = TextAnchor::UpperLeft;
  // Size of unsized runs, in font units, and the factor applied to <size=N> runs (best fit
  // shrinks both alike).
  float fontSize = 32;
  float absoluteSizeScale = 1;
  float pixelsPerUnit = 1;
};

struct LaidPiece {
  std::string text;    // empty for a sprite
  std::string sprite;  // inline sprite name
  int pixelSize = 0;
  bool bold = false;
  std::optional<Color> color;
  float x = 0;
  float width = 0;
  float height = 0;  // sprites: drawn height
  // Code points of the plain text this piece shows.
  int firstChar = 0;
  int charCount = 0;
};

struct LaidLine {
  std::vector<LaidPiece> pieces;
  float top = 0;
  float baseline = 0;
  float height = 0;
  float width = 0;
  float x = 0;  // left of the first piece
  int firstChar = 0;
  int charCount = 0;  // including spaces dropped at a wrap, excluding the line break
};

struct TextLayoutResult {
  std::vector<LaidLine> lines;  // at least one, maybe empty
  float width = 0;              // widest line
  float height = 0;
  bool brokeWord = false;  // a word had to be split to fit the width
  // Whether it fits the box without overflowing or splitting words.
  bool fits = true;
};

TextLayoutResult LayoutText(std::span<const RichTextRun> runs, const TextLayoutOptions& options,
                            TextMeasurer& measurer);

struct CaretPlace {
  float x = 0;
  float top = 0;
  float height = 0;
};
// Where a caret before code point `index` of the plain text stands.
CaretPlace LocateCaret(const TextLayoutResult& layout, int index, TextMeasurer& measurer);

// Code points in a UTF-8 text, and the byte offset of code point `index` (clamped).
int CountCodePoints(std::string_view utf8);
std::size_t CodePointOffset(std::string_view utf8, int index);

}  // namespace Engine
