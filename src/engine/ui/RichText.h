#pragma once
// Rich-text markup: <color=#rrggbb>, <color=#rrggbbaa>, <color=name>, <b>, <size=N> (or N%),
// <sprite name="..."> and the matching closing tags. A tag that is malformed, unknown, or a
// closing tag with nothing open is kept as literal text; an opening tag left unclosed applies to
// the end.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

// One stretch of text (or one inline sprite) drawn in a single style.
struct RichTextRun {
  std::string text;    // UTF-8; empty for a sprite
  std::string sprite;  // the sprite's name, for an inline sprite
  std::optional<Color> color;
  bool bold = false;
  // Absolute size in font units, or else a factor of the text's own size.
  std::optional<float> size;
  float sizeScale = 1;

  float SizeFor(float baseSize) const { return size ? *size : baseSize * sizeScale; }
  bool SameStyle(const RichTextRun& o) const {
    return color == o.color && bold == o.bold && size == o.size && sizeScale == o.sizeScale;
  }
  bool operator==(const RichTextRun&) const = default;
};

std::vector<RichTextRun> ParseRichText(std::string_view markup);
// The whole source as one run, for texts that don't use markup.
std::vector<RichTextRun> PlainRuns(std::string_view text);
// What a reader sees: the text of every run, without tags or sprites.
std::string PlainText(std::span<const RichTextRun> runs);
// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a colour name (red, white, ...); none otherwise.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace Engine
