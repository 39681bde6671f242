/*
 * Compares easing curves with formulas written out by hand, then checks what the curves have in
 * common. The first part is a table: each EasePoint becomes a test case of its own through gtest's
 * value parameters. The second walks the enum by index, so a curve added below kEaseCount gets its
 * ends and its name checked without further work, but its shape is checked only if a point is
 * added to the table.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr double kPi = std::numbers::pi;

struct EasePoint {
  Ease ease;
  double t;
  double expected;  // from the textbook formula, evaluated in double precision
};

class EaseValueTest : public ::testing::TestWithParam<EasePoint> {};

TEST_P(EaseValueTest, MatchesTheStandardFormula) {
  const EasePoint& p = GetParam();
  // Evaluate takes a float while the expected value is computed in double, so the tolerance leaves
  // room for single-precision rounding.
  EXPECT_NEAR(Evaluate(p.ease, static_cast<float>(p.t)), p.expected, 2e-5)
      << EaseName(p.ease) << " at " << p.t;
}

// Constants of the back curves, which overshoot their range. c3 - c1 is 1, which makes InBack end
// at exactly 1; at 0.5 it gives 2.70158 * 0.125 - 1.70158 * 0.25, about -0.088, below the start.
const double c1 = 1.70158, c2 = c1 * 1.525, c3 = c1 + 1;

// Curves made of pieces need a point in each piece to be covered fully. InOutQuad has one per
// half: 2 * 0.25² = 0.125 and 1 - 0.5² / 2 = 0.875. The OutBounce points 0.2, 0.5 and 0.9 fall in
// its first three arcs, which end at 1/2.75, 2/2.75 and 2.5/2.75. InBounce at 0.1 is 1 minus
// OutBounce at 0.9.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseValueTest,
    ::testing::Values(
        EasePoint{Ease::Linear, 0.3, 0.3},
        EasePoint{Ease::InSine, 0.5, 1 - std::cos(0.5 * kPi / 2)},
        EasePoint{Ease::OutSine, 0.25, std::sin(0.25 * kPi / 2)},
        EasePoint{Ease::InOutSine, 0.3, -(std::cos(kPi * 0.3) - 1) / 2},
        EasePoint{Ease::InQuad, 0.5, 0.25}, EasePoint{Ease::OutQuad, 0.5, 0.75},
        EasePoint{Ease::InOutQuad, 0.25, 0.125}, EasePoint{Ease::InOutQuad, 0.75, 0.875},
        EasePoint{Ease::InCubic, 0.5, 0.125}, EasePoint{Ease::OutCubic, 0.5, 0.875},
        EasePoint{Ease::InOutCubic, 0.25, 0.0625}, EasePoint{Ease::InOutCubic, 0.75, 0.9375},
        EasePoint{Ease::InQuart, 0.5, 0.0625}, EasePoint{Ease::OutQuart, 0.5, 0.9375},
        EasePoint{Ease::InOutQuart, 0.25, 8 * std::pow(0.25, 4)},
        EasePoint{Ease::InQuint, 0.5, 0.03125}, EasePoint{Ease::OutQuint, 0.5, 0.96875},
        EasePoint{Ease::InOutQuint, 0.75, 1 - std::pow(0.5, 5) / 2},
        EasePoint{Ease::InExpo, 0.5, std::pow(2, -5)},
        EasePoint{Ease::OutExpo, 0.5, 1 - std::pow(2, -5)},
        EasePoint{Ease::InOutExpo, 0.25, std::pow(2, 20 * 0.25 - 10) / 2},
        EasePoint{Ease::InCirc, 0.5, 1 - std::sqrt(0.75)},
        EasePoint{Ease::OutCirc, 0.5, std::sqrt(0.75)},
        EasePoint{Ease::InOutCirc, 0.25, (1 - std::sqrt(1 - 0.25)) / 2},
        EasePoint{Ease::InBack, 0.5, c3 * 0.125 - c1 * 0.25},
        EasePoint{Ease::OutBack, 0.5, 1 + c3* std::pow(-0.5, 3) + c1 * 0.25},
        EasePoint{Ease::InOutBack, 0.25, (std::pow(0.5, 2) * ((c2 + 1) * 0.5 - c2)) / 2},
        EasePoint{Ease::InElastic, 0.5,
                  -std::pow(2, 10 * 0.5 - 10) * std::sin((0.5 * 10 - 10.75) * (2 * kPi / 3))},
        EasePoint{Ease::OutElastic, 0.3,
                  std::pow(2, -10 * 0.3) * std::sin((0.3 * 10 - 0.75) * (2 * kPi / 3)) + 1},
        EasePoint{
            Ease::InOutElastic, 0.75,
            std::pow(2, -20 * 0.75 + 10) * std::sin((20 * 0.75 - 11.125) * (2 * kPi / 4.5)) / 2 +
                1},
        EasePoint{Ease::OutBounce, 0.2, 7.5625 * 0.04},
        EasePoint{Ease::OutBounce, 0.5, 7.5625 * std::pow(0.5 - 1.5 / 2.75, 2) + 0.75},
        EasePoint{Ease::OutBounce, 0.9, 7.5625 * std::pow(0.9 - 2.25 / 2.75, 2) + 0.9375},
        EasePoint{Ease::InBounce, 0.1, 1 - (7.5625 * std::pow(0.9 - 2.25 / 2.75, 2) + 0.9375)},
        EasePoint{Ease::InOutBounce, 0.75,
                  (1 + 7.5625 * std::pow(0.5 - 1.5 / 2.75, 2) + 0.75) / 2}));

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndHasAName) {
  // The cast relies on the enumerators running from 0 to kEaseCount - 1 without gaps.
  for (int i = 0; i < kEaseCount; ++i) {
    const Ease e = static_cast<Ease>(i);
    EXPECT_NEAR(Evaluate(e, 0), 0, 1e-6) << EaseName(e);
    EXPECT_NEAR(Evaluate(e, 1), 1, 1e-6) << EaseName(e);
    // The round trip also fails if two curves share a name.
    EXPECT_EQ(ParseEase(EaseName(e)), e);
  }
  // Parsing ignores case here, and an unknown name gives nullopt instead of a fallback curve.
  EXPECT_EQ(ParseEase("outback"), Ease::OutBack);
  EXPECT_EQ(ParseEase("Wobbly"), std::nullopt);
}

}  // namespace
}  // namespace Engine
