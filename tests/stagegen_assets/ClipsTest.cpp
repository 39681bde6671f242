/*
 * Generates the tutorial clips once into a scratch folder and checks them the way a player would
 * use them: the clip index gives an atlas path and a play order, and each name in that order must
 * resolve to a sprite on a loaded page. Suite setup stores the generator's result instead of
 * asserting on it, so the tests that read files assert it first. Motion is judged from pixels, by
 * comparing neighbouring frames and then the last frame with the first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>

#include "AssetGenerators.h"
#include "AssetTestSupport.h"

namespace StageGenAssetsTest {
namespace {

const char* const kClips[] = {"TapDifference", "UseHint", "ZoomDrag"};

class ClipsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = std::make_unique<ScratchDir>();
    generated_ = StageGen::GenerateTutorialClips(dir_->Path());
  }
  static void TearDownTestSuite() { dir_.reset(); }
  static std::filesystem::path Tutorial() { return dir_->Path() / "Tutorial"; }

  static inline std::unique_ptr<ScratchDir> dir_;
  static inline bool generated_ = false;
};

// Mean absolute channel difference of two frames.
double FrameDistance(const LoadedAtlas& atlas, const std::string& a, const std::string& b) {
  const SpriteEntry& sa = atlas.sprites.at(a);
  const SpriteEntry& sb = atlas.sprites.at(b);
  cairo_surface_t* pa = atlas.pages.at(static_cast<std::size_t>(sa.page)).get();
  cairo_surface_t* pb = atlas.pages.at(static_cast<std::size_t>(sb.page)).get();
  double sum = 0;
  // Walks the size of a and reads b at the same offsets, so both frames must have equal
  // dimensions.
  for (int y = 0; y < sa.rect.h; ++y) {
    for (int x = 0; x < sa.rect.w; ++x) {
      const std::uint32_t u = PixelAt(pa, sa.rect.x + x, sa.rect.y + y);
      const std::uint32_t v = PixelAt(pb, sb.rect.x + x, sb.rect.y + y);
      // These shifts cover the three colour channels; alpha does not count towards the distance.
      for (int shift : {0, 8, 16}) {
        sum +=
            std::abs(static_cast<int>((u >> shift) & 0xff) - static_cast<int>((v >> shift) & 0xff));
      }
    }
  }
  // Dividing by three channels per pixel keeps the result between 0 and 255. For 2 x 1 frames that
  // differ by 30 in one channel of one pixel, it is 30 / (3 * 2 * 1) = 5.
  return sum / (3.0 * sa.rect.w * sa.rect.h);
}

TEST_F(ClipsTest, NamesTheThreeClips) {
  EXPECT_EQ(StageGen::TutorialClipNames(),
            std::vector<std::string>(std::begin(kClips), std::end(kClips)));
}

TEST_F(ClipsTest, EachClipIndexPlaysFramesOfItsAtlas) {
  ASSERT_TRUE(generated_);
  for (const char* name : kClips) {
    SCOPED_TRACE(name);
    const std::string stem = std::string("Clip_") + name;
    const nlohmann::json clip = ReadJson(Tutorial() / (stem + "_Clip.json"));
    ASSERT_TRUE(clip.is_object());
    EXPECT_EQ(clip.value("atlas", ""), "Tutorial/" + stem);
    EXPECT_EQ(clip.value("fps", 0), 12);
    EXPECT_TRUE(clip.value("loop", false));
    const int width = clip.value("width", 0), height = clip.value("height", 0);
    EXPECT_GE(width, 320);
    EXPECT_GE(height, 240);
    const auto frames = clip.value("frames", std::vector<std::string>{});
    // At 12 fps the limits below allow 24 to 48 entries in the play order, repeats included.
    const double seconds = static_cast<double>(frames.size()) / 12.0;
    EXPECT_GE(seconds, 2.0);
    EXPECT_LE(seconds, 4.0);
    const LoadedAtlas atlas = LoadAtlas(Tutorial() / stem);
    ASSERT_FALSE(atlas.pages.empty());
    // Stops before a page that failed to load is measured further down.
    for (const auto& page : atlas.pages) ASSERT_NE(page, nullptr);
    // The set drops repeated names. As each played name must exist in the atlas, equal sizes at
    // the end mean that no stored sprite goes unplayed.
    std::set<std::string> used(frames.begin(), frames.end());
    for (const auto& frame : frames) {
      ASSERT_TRUE(atlas.sprites.count(frame)) << frame;
      const SpriteEntry& s = atlas.sprites.at(frame);
      EXPECT_EQ(s.rect.w, width);
      EXPECT_EQ(s.rect.h, height);
      cairo_surface_t* page = atlas.pages.at(static_cast<std::size_t>(s.page)).get();
      EXPECT_LE(s.rect.x + s.rect.w, cairo_image_surface_get_width(page));
      EXPECT_LE(s.rect.y + s.rect.h, cairo_image_surface_get_height(page));
    }
    // Stored frames are exactly the ones played, each once.
    EXPECT_EQ(used.size(), atlas.sprites.size());
  }
}

TEST_F(ClipsTest, ClipsMoveAndWrapWithoutAJump) {
  ASSERT_TRUE(generated_);
  for (const char* name : kClips) {
    SCOPED_TRACE(name);
    const std::string stem = std::string("Clip_") + name;
    const auto frames =
        ReadJson(Tutorial() / (stem + "_Clip.json")).value("frames", std::vector<std::string>{});
    ASSERT_GE(frames.size(), 2u);
    const LoadedAtlas atlas = LoadAtlas(Tutorial() / stem);
    ASSERT_EQ(atlas.pages.size(), atlas.index["pages"].size());
    const std::set<std::string> distinct(frames.begin(), frames.end());
    // Integer division rounds down: 31 played frames need at least 15 different names.
    EXPECT_GE(distinct.size(), frames.size() / 2) << "hardly animates";
    double largestStep = 0;
    for (std::size_t i = 1; i < frames.size(); ++i) {
      largestStep = std::max(largestStep, FrameDistance(atlas, frames[i - 1], frames[i]));
    }
    // Must be above zero, or a clip of identical pictures would pass the wrap check below as 0 <=
    // 0.
    EXPECT_GT(largestStep, 0.0);
    // The wrap counts as smooth when it changes the picture no more than the biggest step inside
    // the clip does.
    EXPECT_LE(FrameDistance(atlas, frames.back(), frames.front()), largestStep);
  }
}

}  // namespace
}  // namespace StageGenAssetsTest
