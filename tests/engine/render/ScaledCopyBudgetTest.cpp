// Scaled copies of all a renderer's textures share one limit: the copies drawn longest ago go
// first, copies still being drawn are never traded for a new one, and pictures count apart
// from pieces of art.
#include "engine/render/ScaledCopyBudget.h"

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr int kPiece = 100;  // a 64 x 64 piece drawn at 100 x 100
constexpr long kPiecePixels = kPiece * kPiece;

class ScaledCopyBudgetTest : public Testing::RenderTest {
 protected:
  TexturePtr Make(int size) {
    SurfacePtr surface = Testing::SolidSurface(size, size, Testing::kRed);
    return graphics.CreateTexture(surface.get());
  }
  // One draw of the whole texture at `size` in `frame`.
  SDL_Texture* Draw(const TexturePtr& t, int size, std::int64_t frame) {
    bool made = false;
    return t->ScaledCopy(graphics.NativeRenderer(), budget, {0, 0, t->Width(), t->Height()}, size,
                         size, frame, made);
  }
  // Drawn in two frames running, as a copy is made.
  SDL_Texture* Copied(const TexturePtr& t, int size, std::int64_t frame) {
    Draw(t, size, frame);
    return Draw(t, size, frame + 1);
  }
  std::shared_ptr<ScaledCopyBudget> budget =
      std::make_shared<ScaledCopyBudget>(3 * kPiecePixels, 400L * 400);
};

TEST_F(ScaledCopyBudgetTest, AFullBudgetLetsTheCopyDrawnLongestAgoGoWhicheverTextureHoldsIt) {
  TexturePtr a = Make(64), b = Make(64), c = Make(64), d = Make(64);
  SDL_Texture* copyA = Copied(a, kPiece, 0);
  ASSERT_NE(copyA, nullptr);
  ASSERT_NE(Copied(b, kPiece, 10), nullptr);
  ASSERT_NE(Copied(c, kPiece, 20), nullptr);
  EXPECT_EQ(budget->UsedFor(64 * 64), 3 * kPiecePixels);
  EXPECT_EQ(Draw(a, kPiece, 30), copyA) << "a copy is reused while it is kept";

  EXPECT_NE(Copied(d, kPiece, 40), nullptr);
  EXPECT_EQ(b->ScaledCopyCount(), 0) << "b was drawn longest ago";
  EXPECT_EQ(a->ScaledCopyCount() + c->ScaledCopyCount() + d->ScaledCopyCount(), 3);
  EXPECT_EQ(budget->UsedFor(64 * 64), 3 * kPiecePixels);
  EXPECT_EQ(budget->Count(), 3);
}

TEST_F(ScaledCopyBudgetTest, CopiesStillBeingDrawnStayAndTheNewOneIsRefused) {
  TexturePtr a = Make(64), b = Make(64), c = Make(64), d = Make(64);
  for (const TexturePtr& t : {a, b, c}) ASSERT_NE(Copied(t, kPiece, 0), nullptr);
  // Frames 2 and 3 draw all four: a, b and c from their copies, d asks twice.
  for (std::int64_t frame : {2, 3}) {
    for (const TexturePtr& t : {a, b, c}) EXPECT_NE(Draw(t, kPiece, frame), nullptr);
    EXPECT_EQ(Draw(d, kPiece, frame), nullptr) << "frame " << frame;
  }
  EXPECT_EQ(a->ScaledCopyCount() + b->ScaledCopyCount() + c->ScaledCopyCount(), 3);
  EXPECT_EQ(d->ScaledCopyCount(), 0);
}

TEST_F(ScaledCopyBudgetTest, PicturesAndPiecesCountApart) {
  TexturePtr piece = Make(64), picture = Make(300), other = Make(300);
  ASSERT_NE(Copied(piece, kPiece, 0), nullptr);
  ASSERT_NE(Copied(picture, 350, 10), nullptr);
  EXPECT_EQ(budget->UsedFor(300 * 300), 350L * 350);
  EXPECT_EQ(budget->UsedFor(64 * 64), kPiecePixels);
  // A second picture copy that does not fit beside the first takes the picture's room only.
  ASSERT_NE(Copied(other, 380, 20), nullptr);
  EXPECT_EQ(picture->ScaledCopyCount(), 0);
  EXPECT_EQ(piece->ScaledCopyCount(), 1);
  // Larger than all the pictures' room: drawn scaled, never copied.
  EXPECT_EQ(Copied(picture, 500, 30), nullptr);
}

TEST_F(ScaledCopyBudgetTest, ATextureGoneGivesItsRoomBack) {
  TexturePtr a = Make(64), b = Make(64), c = Make(64);
  for (const TexturePtr& t : {a, b, c}) ASSERT_NE(Copied(t, kPiece, 0), nullptr);
  b.reset();
  EXPECT_EQ(budget->UsedFor(64 * 64), 2 * kPiecePixels);
  EXPECT_EQ(budget->Count(), 2);
  // Room is made again without reaching back into the texture that went.
  TexturePtr d = Make(64), e = Make(64);
  EXPECT_NE(Copied(d, kPiece, 10), nullptr);
  EXPECT_NE(Copied(e, kPiece, 20), nullptr);
  EXPECT_EQ(budget->Count(), 3);
}

TEST_F(ScaledCopyBudgetTest, ASmallerScreenLetsTheOldestCopiesGoAtOnce) {
  TexturePtr a = Make(64), b = Make(64), c = Make(64);
  ASSERT_NE(Copied(a, kPiece, 0), nullptr);
  ASSERT_NE(Copied(b, kPiece, 10), nullptr);
  ASSERT_NE(Copied(c, kPiece, 20), nullptr);
  budget->SetLimits(kPiecePixels, 400L * 400);
  EXPECT_EQ(budget->UsedFor(64 * 64), kPiecePixels);
  EXPECT_EQ(c->ScaledCopyCount(), 1) << "the copy drawn last stays";
}

}  // namespace
}  // namespace Engine
