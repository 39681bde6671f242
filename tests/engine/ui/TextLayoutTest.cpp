#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Every code point is half the pixel size wide; ascent 0.8, descent 0.2 and line height 1 of
// it. The sprite "star" is square, "wide" twice as wide as tall.
class FixedMeasurer final : public TextMeasurer {
 public:
  // Counting code points rather than bytes keeps accented letters as wide as plain ones. Bold is
  // wider, 0.6 of the size instead of 0.5, so a bold \"He\" at size 20 takes 24 px.
  float Width(std::string_view utf8, int px, bool bold) override {
    return static_cast<float>(CountCodePoints(utf8)) * px * (bold ? 0.6f : 0.5f);
  }
  float Ascent(int px, bool) override { return 0.8f * px; }
  float Descent(int px, bool) override { return 0.2f * px; }
  float LineHeight(int px, bool) override { return static_cast<float>(px); }
  std::optional<float> SpriteAspect(const std::string& name) override {
    if (name == "star") return 1.f;
    if (name == "wide") return 2.f;
    // No value means the sprite is unknown, which the layout must survive by giving it zero width.
    return std::nullopt;
  }
};

// Options for a box at font size 20. Tests that need another size or line spacing change the
// returned copy.
TextLayoutOptions Box(float w, float h, bool wrap = true, TextAnchor a = TextAnchor::UpperLeft) {
  TextLayoutOptions o;
  o.boxWidth = w;
  o.boxHeight = h;
  o.wrap = wrap;
  o.alignment = a;
  o.fontSize = 20;
  return o;
}

// Joins the pieces of each line into one string, so a case does not depend on how styles split a
// word. Sprites appear as their name in brackets, and a line without pieces gives an empty string.
std::vector<std::string> LineTexts(const TextLayoutResult& r) {
  std::vector<std::string> out;
  for (const LaidLine& l : r.lines) {
    std::string s;
    for (const LaidPiece& p : l.pieces) s += p.sprite.empty() ? p.text : "[" + p.sprite + "]";
    out.push_back(s);
  }
  return out;
}

// One row of the wrapping table: the markup, the width to wrap at, the expected lines, and whether
// a word had to be split. The name becomes part of the test's name, so it has to be unique and
// alphanumeric.
struct WrapCase {
  const char* name;
  std::string markup;
  float boxWidth;
  std::vector<std::string> lines;
  bool brokeWord;
};

class TextWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextWrapTest, BreaksLinesAtSpacesAndSplitsOnlyOverlongWords) {
  const WrapCase& c = GetParam();
  FixedMeasurer m;
  const auto runs = ParseRichText(c.markup);
  // The height of 1000 is far more than these texts need, so the width alone shapes the lines. At
  // 45 px four characters fit, and \"abcdefghij\" splits into 4, 4 and 2. The star is 16 px wide,
  // so \"ab \" plus the star needs 46 px and breaks at 40.
  const TextLayoutResult r = LayoutText(runs, Box(c.boxWidth, 1000), m);
  EXPECT_EQ(LineTexts(r), c.lines);
  EXPECT_EQ(r.brokeWord, c.brokeWord);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextWrapTest,
    ::testing::Values(
        WrapCase{"FitsOnOneLine", "hello world", 200, {"hello world"}, false},
        WrapCase{"WrapsAtTheSpace", "hello world", 60, {"hello", "world"}, false},
        WrapCase{
            "KeepsWordsTogetherAcrossStyles", "<b>He</b>llo world", 60, {"Hello", "world"}, false},
        WrapCase{"SplitsAWordLongerThanTheLine", "abcdefghij", 45, {"abcd", "efgh", "ij"}, true},
        WrapCase{"SplitWordMovesToItsOwnLineFirst",
                 "ab abcdefghij",
                 45,
                 {"ab", "abcd", "efgh", "ij"},
                 true},
        WrapCase{"HonoursLineBreaks", "a\n\nb", 200, {"a", "", "b"}, false},
        WrapCase{"SpritesWrapLikeWords",
                 "ab <sprite name=\"star\"> cd",
                 40,
                 {"ab", "[star]", "cd"},
                 false},
        WrapCase{"EmptyTextHasOneEmptyLine", "", 100, {""}, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(TextLayoutTest, AlignsLinesInTheBox) {
  FixedMeasurer m;
  const auto runs = PlainRuns("abc");
  struct Case {
    TextAnchor anchor;
    float x, top;
  };
  // \"abc\" is 30 px wide and 20 px high, which leaves 70 px across and 80 px down in the box.
  // Centring takes half of each, 35 and 40; the right and lower anchors take all of it.
  for (const Case& c : {Case{TextAnchor::UpperLeft, 0, 0}, Case{TextAnchor::MiddleCenter, 35, 40},
                        Case{TextAnchor::LowerRight, 70, 80}, Case{TextAnchor::UpperRight, 70, 0},
                        Case{TextAnchor::LowerLeft, 0, 80}}) {
    const TextLayoutResult r = LayoutText(runs, Box(100, 100, true, c.anchor), m);
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_FLOAT_EQ(r.lines[0].pieces[0].x, c.x) << static_cast<int>(c.anchor);
    EXPECT_FLOAT_EQ(r.lines[0].top, c.top) << static_cast<int>(c.anchor);
    EXPECT_FLOAT_EQ(r.lines[0].baseline, c.top + 16) << static_cast<int>(c.anchor);
  }
}

TEST(TextLayoutTest, LineSpacingSpreadsLinesAndDecidesTheFit) {
  FixedMeasurer m;
  TextLayoutOptions o = Box(60, 50);
  o.lineSpacing = 1.5f;
  const TextLayoutResult r = LayoutText(PlainRuns("hello world"), o, m);
  ASSERT_EQ(r.lines.size(), 2u);
  // The spacing of 1.5 moves the second line's top to 30, but the last line adds just its own 20
  // px, giving a height of 50. A box of exactly 50 therefore fits and 49 does not.
  EXPECT_FLOAT_EQ(r.lines[1].top, 30);
  EXPECT_FLOAT_EQ(r.height, 50);
  EXPECT_TRUE(r.fits);
  o.boxHeight = 49;
  EXPECT_FALSE(LayoutText(PlainRuns("hello world"), o, m).fits);
  // Without wrapping, width decides too.
  o = Box(100, 100, false);
  // Eleven characters need 110 px, more than the 100 px box, and the text still stays on one line.
  EXPECT_FALSE(LayoutText(PlainRuns("hello world"), o, m).fits);
  EXPECT_EQ(LayoutText(PlainRuns("hello world"), o, m).lines.size(), 1u);
}

TEST(TextLayoutTest, SizesComeFromTagsAndTheScale) {
  FixedMeasurer m;
  TextLayoutOptions o = Box(1000, 1000);
  o.fontSize = 10;
  o.pixelsPerUnit = 2;
  o.absoluteSizeScale = 0.5f;  // best fit halved the text
  const TextLayoutResult r =
      LayoutText(ParseRichText("<size=40>a</size>b<size=200%>c</size>"), o, m);
  ASSERT_EQ(r.lines.size(), 1u);
  const auto& p = r.lines[0].pieces;
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0].pixelSize, 40);  // 40 units x 0.5 x 2 px per unit
  // The scale applies to absolute tag sizes alone: untagged text is 10 units x 2 = 20 px, and 200%
  // of that is 40 px.
  EXPECT_EQ(p[1].pixelSize, 20);
  EXPECT_EQ(p[2].pixelSize, 40);
  // The tallest piece sets the line's height. The second piece starts at 20 because the first is
  // one 40 px character, half as wide as its size.
  EXPECT_FLOAT_EQ(r.lines[0].height, 40);
  EXPECT_FLOAT_EQ(p[1].x, 20);
}

TEST(TextLayoutTest, InlineSpritesTakeTheAscentAndTheirAspect) {
  FixedMeasurer m;
  const TextLayoutResult r = LayoutText(
      ParseRichText("5 <sprite name=\"wide\"><sprite name=\"missing\">!"), Box(1000, 100), m);
  // An unknown sprite still gets a piece of its own, so the count is four: \"5 \", two sprites and
  // \"!\".
  ASSERT_EQ(r.lines[0].pieces.size(), 4u);
  const LaidPiece& wide = r.lines[0].pieces[1];
  EXPECT_EQ(wide.sprite, "wide");
  // The height is the ascent, 0.8 x 20 = 16, and the aspect of 2 makes the width 32.
  EXPECT_FLOAT_EQ(wide.height, 16);
  EXPECT_FLOAT_EQ(wide.width, 32);
  EXPECT_FLOAT_EQ(r.lines[0].pieces[2].width, 0);  // unknown: takes no room
  EXPECT_FLOAT_EQ(r.lines[0].pieces[3].x, 20 + 32);
}

TEST(TextLayoutTest, CaretStandsBetweenCodePoints) {
  FixedMeasurer m;
  const TextLayoutResult one = LayoutText(PlainRuns("ab é "), Box(1000, 100, false), m);
  EXPECT_FLOAT_EQ(LocateCaret(one, 0, m).x, 0);
  EXPECT_FLOAT_EQ(LocateCaret(one, 4, m).x, 40);  // é is one code point
  EXPECT_FLOAT_EQ(LocateCaret(one, 5, m).x, 50);  // after a trailing space
  // An index past the end is held at the end of the text.
  EXPECT_FLOAT_EQ(LocateCaret(one, 99, m).x, 50);

  const TextLayoutResult two = LayoutText(PlainRuns("hello world"), Box(60, 100), m);
  // Index 5 lies before the space where the line broke, so the caret stays at the end of the first
  // line. Index 6, after the space, starts the second line, and index 8 is two characters into it.
  EXPECT_FLOAT_EQ(LocateCaret(two, 5, m).x, 50);
  EXPECT_FLOAT_EQ(LocateCaret(two, 5, m).top, 0);
  EXPECT_FLOAT_EQ(LocateCaret(two, 6, m).x, 0);
  EXPECT_FLOAT_EQ(LocateCaret(two, 6, m).top, 20);
  EXPECT_FLOAT_EQ(LocateCaret(two, 8, m).x, 20);

  const TextLayoutResult empty =
      LayoutText(PlainRuns(""), Box(100, 40, false, TextAnchor::MiddleCenter), m);
  // Empty text still has a line to put the caret on: centred in the 100 px box and one line high.
  EXPECT_FLOAT_EQ(LocateCaret(empty, 0, m).x, 50);
  EXPECT_FLOAT_EQ(LocateCaret(empty, 0, m).height, 20);
}

TEST(TextLayoutTest, CountsCodePointsOfUtf8) {
  EXPECT_EQ(CountCodePoints("añ€😀"), 4);
  // The characters take 1, 2, 3 and 4 bytes, so the third one begins at byte 3. A negative index
  // is held at 0.
  EXPECT_EQ(CodePointOffset("añ€😀", 2), 3u);
  EXPECT_EQ(CodePointOffset("añ€😀", 4), std::string("añ€😀").size());
  EXPECT_EQ(CodePointOffset("ab", -3), 0u);
}

}  // namespace
}  // namespace Engine
