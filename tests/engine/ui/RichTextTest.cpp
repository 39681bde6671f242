/*
 * Checks that markup is split into styled runs, and that runs turn back into plain text or a font
 * size. The parse cases compare the whole list of runs, so how the text is cut up matters as well
 * as its style. Small builder functions make the expected runs and leave the other fields at their
 * defaults. Tags that cannot be understood must come out as the characters that were written.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Engine {

// GoogleTest finds this by the argument's namespace and uses it to show runs in failure messages.
// It has to be in the same namespace as RichTextRun. Colour and size are printed only when set, so
// an unset size cannot be mistaken for 0.
inline void PrintTo(const RichTextRun& r, std::ostream* os) {
  *os << "{text='" << r.text << "' sprite='" << r.sprite << "' bold=" << r.bold;
  if (r.color)
    *os << " color=(" << r.color->r << "," << r.color->g << "," << r.color->b << "," << r.color->a
        << ")";
  if (r.size) *os << " size=" << *r.size;
  *os << " scale=" << r.sizeScale << "}";
}

namespace {

constexpr Color kRed{1, 0, 0, 1};
// The named green is half bright, 128 of 255, not the full green of #00ff00.
constexpr Color kGreen{0, 128 / 255.f, 0, 1};

RichTextRun Plain(std::string text) {
  return RichTextRun{.text = std::move(text)};
}
RichTextRun Colored(std::string text, Color c) {
  return RichTextRun{.text = std::move(text), .color = c};
}
RichTextRun Bold(std::string text) {
  return RichTextRun{.text = std::move(text), .bold = true};
}
// An absolute size goes in size, a percentage in scale with size left empty, because the base size
// is not known while parsing.
RichTextRun Sized(std::string text, std::optional<float> size, float scale = 1) {
  return RichTextRun{.text = std::move(text), .size = size, .sizeScale = scale};
}
RichTextRun Sprite(std::string name) {
  return RichTextRun{.sprite = std::move(name)};
}

// Markup and the exact runs it should give; empty markup gives no runs at all. The name becomes
// part of the test's name, so it must be unique and made of letters, digits or underscores.
struct ParseCase {
  const char* name;
  std::string markup;
  std::vector<RichTextRun> runs;
};

class RichTextParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParseTest, ProducesTheRuns) {
  EXPECT_EQ(ParseRichText(GetParam().markup), GetParam().runs) << GetParam().markup;
}

// Short hex digits are doubled, so the alpha in #f008 is 0x88, or 136 of 255. A percentage inside
// an absolute size is worked out at once: 50% of 40 is stored as size 20 with scale 1. Closing a
// colour brings back the one around it. A rejected tag joins the text beside it in one run, so
// "x</b>y" is a single run, and parsing goes on after it, which lets a later valid tag still work.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextParseTest,
    ::testing::Values(
        ParseCase{"PlainText", "Hello world", {Plain("Hello world")}}, ParseCase{"Empty", "", {}},
        ParseCase{"HexColour",
                  "a<color=#ff0000>b</color>c",
                  {Plain("a"), Colored("b", kRed), Plain("c")}},
        ParseCase{"HexColourWithAlpha",
                  "<color=#00ff0080>x</color>",
                  {Colored("x", {0, 1, 0, 128 / 255.f})}},
        ParseCase{"ShortHex", "<color=#f00>x</color>", {Colored("x", kRed)}},
        ParseCase{"NamedColourAnyCase", "<color=Green>go</color>", {Colored("go", kGreen)}},
        ParseCase{"QuotedColour", "<color=\"red\">x</color>", {Colored("x", kRed)}},
        ParseCase{"NestedColoursRestoreTheOuterOne",
                  "<color=red>a<color=green>b</color>c</color>",
                  {Colored("a", kRed), Colored("b", kGreen), Colored("c", kRed)}},
        ParseCase{"Bold", "<b>big</b> deal", {Bold("big"), Plain(" deal")}},
        ParseCase{"UnclosedTagRunsToTheEnd", "<b>bold to the end", {Bold("bold to the end")}},
        ParseCase{"AbsoluteSize", "<size=50>X</size>y", {Sized("X", 50.f), Plain("y")}},
        ParseCase{"PercentSize", "<size=150%>X</size>", {Sized("X", std::nullopt, 1.5f)}},
        ParseCase{
            "PercentOfAnAbsoluteSize", "<size=40><size=50%>X</size></size>", {Sized("X", 20.f)}},
        ParseCase{"Sprite",
                  "{0} <sprite name=\"star\"> to unlock",
                  {Plain("{0} "), Sprite("star"), Plain(" to unlock")}},
        ParseCase{"SpriteUnquotedAndSelfClosed", "<sprite name=coin/>", {Sprite("coin")}},
        ParseCase{"SpriteInheritsTheStyle",
                  "<b><sprite name=\"s\"></b>",
                  {RichTextRun{.sprite = "s", .bold = true}}},
        // Malformed or unknown tags stay as literal text.
        ParseCase{"UnknownTag", "a <i>b</i>", {Plain("a <i>b</i>")}},
        ParseCase{"BadHex", "<color=#zz0000>x</color>", {Plain("<color=#zz0000>x</color>")}},
        ParseCase{"WrongHexLength", "<color=#ff000>x", {Plain("<color=#ff000>x")}},
        ParseCase{"ShortHexWithAlpha", "<color=#f008>x", {Colored("x", {1, 0, 0, 136 / 255.f})}},
        ParseCase{"UnknownColourName", "<color=blurple>x", {Plain("<color=blurple>x")}},
        ParseCase{"EmptyColour", "<color=>x", {Plain("<color=>x")}},
        ParseCase{"UnbalancedQuote", "<color=\"red>x", {Plain("<color=\"red>x")}},
        ParseCase{"StrayClosingTag", "x</b>y", {Plain("x</b>y")}},
        ParseCase{"StrayClosingColour", "x</color>", {Plain("x</color>")}},
        ParseCase{"NoClosingBracket", "a <b bold", {Plain("a <b bold")}},
        ParseCase{"LessThanSign", "1 < 2 and 3 > 2", {Plain("1 < 2 and 3 > 2")}},
        ParseCase{"DoubleOpen", "<<b>x</b>", {Plain("<"), Bold("x")}},
        ParseCase{"SpaceInsideTag", "< b>x", {Plain("< b>x")}},
        ParseCase{"BadSize", "<size=big>x", {Plain("<size=big>x")}},
        ParseCase{"NegativeSize", "<size=-4>x", {Plain("<size=-4>x")}},
        ParseCase{"SpriteWithoutName", "<sprite>x", {Plain("<sprite>x")}},
        ParseCase{"SpriteWithEmptyName", "<sprite name=\"\">", {Plain("<sprite name=\"\">")}},
        ParseCase{"ValidTagAfterMalformed",
                  "<color=#xyz>a<b>b</b>",
                  {Plain("<color=#xyz>a"), Bold("b")}}),
    [](const auto& p) { return std::string(p.param.name); });

// The sprite leaves nothing behind, so the spaces on both sides of it remain and the result has
// two in a row. The stray closing tag is kept because the parser made it text.
TEST(RichTextTest, PlainTextDropsTagsAndSprites) {
  EXPECT_EQ(
      PlainText(ParseRichText("<b>5</b> <sprite name=\"star\"> to <color=red>unlock</color>")),
      "5  to unlock");
  EXPECT_EQ(PlainText(ParseRichText("a </b> b")), "a </b> b");
}

TEST(RichTextTest, SizeResolvesAgainstTheBase) {
  const auto runs = ParseRichText("a<size=150%>b</size><size=20>c</size>");
  // Stops the test here if the count is wrong, since the lines below index the runs.
  ASSERT_EQ(runs.size(), 3u);
  // With a base of 40, the unstyled run keeps 40, the 150% run gives 60 and the absolute 20
  // ignores the base.
  EXPECT_FLOAT_EQ(runs[0].SizeFor(40), 40);
  EXPECT_FLOAT_EQ(runs[1].SizeFor(40), 60);
  EXPECT_FLOAT_EQ(runs[2].SizeFor(40), 20);
}

}  // namespace
}  // namespace Engine
