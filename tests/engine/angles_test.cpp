/*
 * Checks the trigonometric functions for degrees, grads and radians, and the conversion between
 * the units. The tests split the angles in two groups: those with a known exact result, compared
 * with EXPECT_EQ, and the rest, which must agree with the standard library. Poles of the tangent
 * must raise an EvalError, whereas infinite or NaN input must return NaN without one. For radians
 * the border between the groups is a matter of single double steps, so nextafter is used to test
 * both sides of it.
 */
#include "engine/angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/calc_error.h"
#include "engine_test_support.h"

namespace numeryx {
namespace {

// The double nearest to π, slightly off the true value; std::sin of it is about 1.2e-16, not 0.
constexpr double kPi = 3.141592653589793;

struct ExactCase {
  const char* function;
  // A plain function pointer lets sine, cosine and tangent share one table; the name beside it
  // serves the failure message.
  double (*apply)(double, AngleMode);
  double angle;
  AngleMode mode;
  double expected;
};

// Whole quarter turns, the ½ of sin 30° and the 1 of tan 45° must come out exactly, however many
// turns the angle holds; a zero must not show as −0.
TEST(AnglesTest, WholeQuarterTurnsAndTheirNeighboursAreExact) {
  constexpr auto deg = AngleMode::deg;
  constexpr auto grad = AngleMode::grad;
  const ExactCase cases[] = {
      {"sin", sinInMode, 180, deg, 0},    {"sin", sinInMode, -180, deg, 0},
      {"sin", sinInMode, 360e6, deg, 0},  {"sin", sinInMode, 90, deg, 1},
      {"sin", sinInMode, 270, deg, -1},   {"sin", sinInMode, -90, deg, -1},
      {"sin", sinInMode, 30, deg, 0.5},   {"sin", sinInMode, 150, deg, 0.5},
      {"sin", sinInMode, -30, deg, -0.5}, {"sin", sinInMode, 210, deg, -0.5},
      {"sin", sinInMode, 200, grad, 0},   {"sin", sinInMode, 100, grad, 1},
      {"sin", sinInMode, 300, grad, -1},  {"sin", sinInMode, 4e8, grad, 0},
      {"cos", cosInMode, 90, deg, 0},     {"cos", cosInMode, -90, deg, 0},
      {"cos", cosInMode, 270, deg, 0},    {"cos", cosInMode, 180, deg, -1},
      {"cos", cosInMode, 360, deg, 1},    {"cos", cosInMode, 60, deg, 0.5},
      {"cos", cosInMode, 120, deg, -0.5}, {"cos", cosInMode, 100, grad, 0},
      {"cos", cosInMode, 200, grad, -1},  {"cos", cosInMode, -400, grad, 1},
      {"tan", tanInMode, 180, deg, 0},    {"tan", tanInMode, -180, deg, 0},
      {"tan", tanInMode, 360e6, deg, 0},  {"tan", tanInMode, 45, deg, 1},
      {"tan", tanInMode, 135, deg, -1},   {"tan", tanInMode, -45, deg, -1},
      {"tan", tanInMode, 225, deg, 1},    {"tan", tanInMode, 50, grad, 1},
      {"tan", tanInMode, 200, grad, 0},   {"tan", tanInMode, 150, grad, -1},
  };
  for (const ExactCase& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.function << "(" << c.angle << ") in mode " << static_cast<int>(c.mode));
    const double actual = c.apply(c.angle, c.mode);
    // Exact comparison is intended. A tolerance would accept the tiny remainder that a detour
    // through radians leaves, for instance at sin 180°.
    EXPECT_EQ(actual, c.expected);
    if (c.expected == 0) {
      // -0.0 == 0.0 holds, so the comparison above cannot see a negative zero; the sign bit can.
      EXPECT_FALSE(std::signbit(actual));
    }
  }
}

TEST(AnglesTest, HugeAnglesAreReducedWithoutLoss) {
  // 10^22 is an exact double and leaves 280 when divided by 360.
  EXPECT_EQ(sinInMode(1e22, AngleMode::deg), sinInMode(280, AngleMode::deg));
  // The remainder of -1e22 is -280, which is the same direction as 80. Going through radians first
  // would lose it, since neighbouring doubles at 1e22 are far more than a turn apart.
  EXPECT_EQ(cosInMode(-1e22, AngleMode::deg), cosInMode(80, AngleMode::deg));
}

TEST(AnglesTest, OtherAnglesAgreeWithTheLibrary) {
  const double degrees[] = {10, 44.9999, 80, 123.4, -317.25, 1234.5};
  for (double angle : degrees) {
    SCOPED_TRACE(angle);
    // These angles are small enough for the plain conversion to serve as reference within the
    // tolerances.
    const double radians = angle * kPi / 180;
    EXPECT_NEAR(sinInMode(angle, AngleMode::deg), std::sin(radians), 1e-14);
    EXPECT_NEAR(cosInMode(angle, AngleMode::deg), std::cos(radians), 1e-14);
    // The tangent has no upper bound, so its tolerance grows with the value; the fixed one suits
    // sine and cosine, which stay within 1.
    EXPECT_NEAR(tanInMode(angle, AngleMode::deg), std::tan(radians),
                1e-12 * std::fabs(std::tan(radians)));
    // 90 degrees are 100 grads, so the factor 10/9 names the same angle and the same sine is
    // expected.
    EXPECT_NEAR(sinInMode(angle * 10 / 9, AngleMode::grad), std::sin(radians), 1e-14);
  }
}

TEST(AnglesTest, TangentFailsAtItsPolesInDegreesAndGrads) {
  // Both signs, more than one turn and a million extra turns are included, so the pole has to be
  // found after the reduction and not by comparing with 90.
  const std::pair<double, AngleMode> poles[] = {
      {90, AngleMode::deg},   {-90, AngleMode::deg},        {270, AngleMode::deg},
      {450, AngleMode::deg},  {90 + 360e6, AngleMode::deg}, {100, AngleMode::grad},
      {300, AngleMode::grad}, {-100, AngleMode::grad},
  };
  for (const auto& [angle, mode] : poles) {
    SCOPED_TRACE(angle);
    try {
      tanInMode(angle, mode);
      // Reached when no exception was thrown. It records a failure without leaving the loop, so
      // the remaining poles are still tried.
      ADD_FAILURE() << "no failure";
    } catch (const EvalError& error) {
      EXPECT_EQ(error.message(), u"Definitionsbereich");
    }
  }
  // A pole must not swallow its neighbours: 0.0001° away is about 1.75e-6 radians, so the tangent
  // is near 573000, positive below 90° and negative above.
  EXPECT_GT(tanInMode(89.9999, AngleMode::deg), 5e5);
  EXPECT_LT(tanInMode(90.0001, AngleMode::deg), -5e5);
}

// No multiple of π/2 but 0 is a double; the double that stands for one (within a step of it, as
// computed multiples such as 3·π land) has the exact values, the pole included.
TEST(AnglesTest, RadiansAreExactAtTheDoublesOfQuarterTurns) {
  struct Case {
    double angle;
    double sine;
    double cosine;
  };
  // kPi / 2 * 7 is one and three quarter turns, thus sine -1 and cosine 0. The last angle is one
  // step above the double for π and must still count as π.
  const Case cases[] = {
      {0, 0, 1},
      {kPi, 0, -1},
      {kPi / 2, 1, 0},
      {-kPi / 2, -1, 0},
      {3 * kPi, 0, -1},
      {3 * kPi / 2, -1, 0},
      {2 * kPi, 0, 1},
      {1000 * kPi, 0, 1},
      {kPi / 2 * 7, -1, 0},
      {std::nextafter(kPi, 4), 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    EXPECT_EQ(sinInMode(c.angle, AngleMode::rad), c.sine);
    EXPECT_EQ(cosInMode(c.angle, AngleMode::rad), c.cosine);
    // A zero cosine marks the quarter turns where the tangent has its pole; at the other angles
    // here the sine is 0 and so is the tangent.
    if (c.cosine == 0) {
      EXPECT_EQ(testing::failureOf([&] { tanInMode(c.angle, AngleMode::rad); }),
                u"Definitionsbereich");
    } else {
      EXPECT_EQ(tanInMode(c.angle, AngleMode::rad), 0);
    }
  }
}

// Away from those doubles, tiny and huge angles included, the library's values stand.
TEST(AnglesTest, OtherRadianAnglesUseTheLibrary) {
  // The second argument gives the direction, so both calls step upwards. One step still counts as
  // π, two no longer do.
  const double twoStepsAbovePi = std::nextafter(std::nextafter(kPi, 4), 4);
  // 5e-324 is the double right next to 0, so the one-step rule must not apply around 0, or its
  // sine would become 0. kPi / 3 shows that the exact ½ of 60° is not carried over to radians.
  for (double angle : {1.0, -0.5, 1e-300, 5e-324, 1e-8, twoStepsAbovePi, kPi / 3, 1e22}) {
    SCOPED_TRACE(angle);
    EXPECT_EQ(sinInMode(angle, AngleMode::rad), std::sin(angle));
    EXPECT_EQ(cosInMode(angle, AngleMode::rad), std::cos(angle));
    EXPECT_EQ(tanInMode(angle, AngleMode::rad), std::tan(angle));
  }
  // The loop would also pass if the library returned 0 here; this makes sure the angle really lies
  // outside the exact values.
  EXPECT_NE(sinInMode(twoStepsAbovePi, AngleMode::rad), 0);
}

TEST(AnglesTest, NonFiniteAnglesGiveNaN) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  // Radians are included because infinity must also get past the search for the nearest quarter
  // turn. An exception would fail the test, the tangent's domain error among them.
  for (AngleMode mode : {AngleMode::deg, AngleMode::rad, AngleMode::grad}) {
    EXPECT_TRUE(std::isnan(sinInMode(inf, mode)));
    EXPECT_TRUE(std::isnan(cosInMode(-inf, mode)));
    EXPECT_TRUE(std::isnan(tanInMode(nan, mode)));
  }
}

TEST(AnglesTest, ConvertsBetweenUnitsAndRadians) {
  // A half turn must convert exactly both ways, so that 180 entered in degrees meets the double
  // the radian rules recognise. In radian mode the value passes through unchanged.
  EXPECT_EQ(toRadians(180, AngleMode::deg), kPi);
  EXPECT_EQ(toRadians(200, AngleMode::grad), kPi);
  EXPECT_EQ(toRadians(2.5, AngleMode::rad), 2.5);
  EXPECT_EQ(fromRadians(kPi, AngleMode::deg), 180);
  EXPECT_EQ(fromRadians(kPi / 2, AngleMode::grad), 100);
  EXPECT_EQ(fromRadians(2.5, AngleMode::rad), 2.5);
}

}  // namespace
}  // namespace numeryx
