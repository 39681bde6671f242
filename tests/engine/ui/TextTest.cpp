/*
 * Exercises the text component with real glyph measurement and drawing, which is why sizes are
 * compared by bounds or against each other instead of exact widths. Some tests ask for the layout
 * directly, without running a frame. Others step the engine and then read pixels, the log or the
 * count of rasterised runs, to show what was drawn and what was reused between frames.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/log/LogCapture.h"

namespace Engine {
namespace {

using Testing::Rgba;
using Testing::UiTest;

class TextTest : public UiTest {
 protected:
  TextTest() : canvas(MakeCanvas("Canvas")) {}
  // Adds a text in its own box under the shared canvas. Wrapping, fit and alignment all work
  // within that rectangle.
  Text& Label(RectF r, const std::string& s) {
    Text& t = Box(canvas.GetGameObject(), "Label", r).GetGameObject().AddComponent<Text>();
    t.SetText(s);
    return t;
  }
  // Whether any pixel of the rectangle differs from the black background.
  bool Inked(RectI r) const {
    // The right and bottom edges are exclusive. The scan stops at the first inked pixel, so a
    // negative answer has looked at the whole rectangle.
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x)
        if (!(Pixel(x, y) == Rgba{0, 0, 0, 255})) return true;
    return false;
  }

  Canvas& canvas;
};

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFitsWithoutSplittingWords) {
  Text& t = Label({0, 0, 300, 120}, "Congratulations on a splendid round");
  t.bestFit = true;
  t.minSize = 10;
  t.maxSize = 80;
  const float size = t.FittedSize();
  EXPECT_GE(size, 10);
  EXPECT_LT(size, 80);
  EXPECT_TRUE(t.Layout().fits);
  // One size up no longer fits.
  t.bestFit = false;
  // Fixing the font size just above the fitted one shows that best fit did not settle for a size
  // that was too small.
  t.fontSize = size + 1;
  EXPECT_FALSE(t.Layout().fits);
  // A short text keeps the largest size.
  t.bestFit = true;
  t.SetText("Go");
  EXPECT_FLOAT_EQ(t.FittedSize(), 80);
  // Too long for even the smallest size: the smallest it is.
  t.SetText(std::string(400, 'W'));
  EXPECT_FLOAT_EQ(t.FittedSize(), 10);
}

TEST_F(TextTest, WrapsInTheBoxAndMeasuresItsPreferredSize) {
  Text& t = Label({0, 0, 200, 500}, "one two three four five six");
  t.fontSize = 40;
  EXPECT_GT(t.Layout().lines.size(), 2u);
  // The half unit allows for rounding in the measured widths.
  for (const LaidLine& line : t.Layout().lines) EXPECT_LE(line.width, 200.5f);
  const Vec2 preferred = t.PreferredSize();
  // The preferred size is that of the unwrapped text: wider than the 200-unit box, and as high as
  // a single line.
  EXPECT_GT(preferred.x, 200);
  EXPECT_NEAR(preferred.y, t.Layout().lines.front().height, 0.5);
  t.wrap = false;
  EXPECT_EQ(t.Layout().lines.size(), 1u);
}

TEST_F(TextTest, BoldRunsAreWiderThanRegularOnes) {
  Text& t = Label({0, 0, 1000, 100}, "<b>Wide</b>Wide");
  const auto& pieces = t.Layout().lines[0].pieces;
  // The same word on both sides of the tag gives two pieces that differ in weight alone, so their
  // widths can be compared directly.
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_TRUE(pieces[0].bold);
  EXPECT_GT(pieces[0].width, pieces[1].width);
}

TEST_F(TextTest, DrawsGlyphsInItsColourInsideItsBox) {
  Text& t = Label({100, 100, 600, 100}, "<color=#ff0000>HHHH</color>HHHH");
  t.fontSize = 60;
  t.color = {0, 1, 0, 1};
  Steps();
  EXPECT_TRUE(Inked({100, 100, 600, 100}));
  // The box covers y 100 to 200. These strips above and below it leave a 5-pixel margin.
  EXPECT_FALSE(Inked({0, 0, 1080, 95}));
  EXPECT_FALSE(Inked({0, 205, 1080, 40}));
  // The tagged run is red, the rest takes the text's colour.
  bool red = false, green = false;
  for (int x = 100; x < 700; ++x)
    for (int y = 110; y < 190; y += 2) {
      const Rgba p = Pixel(x, y);
      // The thresholds accept pixels close to the pure colour, since glyph edges blend with the
      // black background. One such pixel of each colour is enough.
      red = red || (p.r > 200 && p.g < 50);
      green = green || (p.g > 200 && p.r < 50);
    }
  EXPECT_TRUE(red);
  EXPECT_TRUE(green);
}

TEST_F(TextTest, ATextOffTheDisplayIsRasterisedOnlyOnceItMayShow) {
  Text& far = Label({100, 6000, 600, 100}, "Level 58");   // far down a list
  Text& near = Label({100, -160, 600, 100}, "Level 57");  // its overflow may reach the display
  far.fontSize = near.fontSize = 60;
  Steps(3);
  EXPECT_EQ(far.RasterisedCount(), 0);
  // This box ends at y -60, wholly above the display, and is still rasterised once. Being outside
  // is not enough to skip a text; it must be too far away for its overflow to show.
  EXPECT_EQ(near.RasterisedCount(), 1);
  // Scrolled into view: drawn as any text.
  far.GetGameObject().GetComponent<RectTransform>()->anchoredPosition = {100, -100};
  Steps();
  EXPECT_EQ(far.RasterisedCount(), 1);
  EXPECT_TRUE(Inked({100, 100, 600, 100}));
}

TEST_F(TextTest, UnchangedTextIsNotRasterisedAgain) {
  Text& t = Label({0, 0, 600, 100}, "Hello <b>there</b>");
  Steps();
  const int first = t.RasterisedCount();
  // The count goes up per styled run: one for the regular \"Hello \" and one for the bold word.
  EXPECT_EQ(first, 2);
  t.color = {1, 0, 0, 1};  // colour only tints
  // A changed scale must reuse the existing raster as well, so animating a label's size costs no
  // new glyph images.
  t.GetTransform().SetLocalScale({0.9f, 0.9f, 1});
  Steps(5);
  EXPECT_EQ(t.RasterisedCount(), first);
  t.SetText("Hello <b>you</b>");  // only the changed run is redone
  Steps();
  EXPECT_EQ(t.RasterisedCount(), first + 1);
}

TEST_F(TextTest, InlineSpritesNeedAnAtlas) {
  // The capture has to exist before the frames run, or the warning would be missed.
  LogCapture log;
  Text& t = Label({0, 0, 600, 100}, "5 <sprite name=\"star\"> left");
  // The sprite tag leaves nothing behind in the plain text, so the spaces on either side of it
  // meet.
  EXPECT_EQ(t.PlainText(), "5  left");
  Steps(3);
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "Text 'Label' shows the sprite 'star' but has no sprite atlas"));
  // Once per layout, not once per frame.
  int warnings = 0;
  for (const LogLine& l : log.Lines())
    warnings += l.text.find("sprite 'star'") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

TEST_F(TextTest, CaretLineSitsAfterTheCharacter) {
  Text& t = Label({0, 0, 600, 100}, "abc");
  t.richText = false;
  const auto [bottom0, top0] = t.CaretLocalLine(0);
  const auto [bottom3, top3] = t.CaretLocalLine(3);
  EXPECT_NEAR(bottom0.x, t.GetGameObject().GetComponent<RectTransform>()->Rect().x, 0.01);
  EXPECT_GT(bottom3.x, bottom0.x + 20);
  // Local y grows upwards, unlike the screen rectangles used to place the label, so the top end
  // has the larger y.
  EXPECT_GT(top0.y, bottom0.y);
}

}  // namespace
}  // namespace Engine
