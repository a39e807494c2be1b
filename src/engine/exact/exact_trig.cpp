/*
 * Looks up sine, cosine and tangent for angles that are multiples of 30° or 45°. tableStep turns
 * an angle of any mode into a step from 0 to 23, or none if it is not in the table. sineOfStep
 * folds that step into the first quarter and reads the value there. Cosine is the sine a quarter
 * turn further on, and tangent is the quotient of the two.
 */
#include "engine/exact/exact_trig.h"

#include <cstdint>

namespace numeryx {
namespace {

// Angles are counted in 24ths of a turn (15°): the table's angles are the multiples of 2 (30°)
// and of 3 (45°).
constexpr int kSteps = 24;
// Six steps, or 90°.
constexpr int kQuarter = kSteps / 4;

// The second addition and remainder bring negative angles into 0 to 23: -30° is step -2 and
// becomes 22. Steps divisible by neither 2 nor 3, such as 1 (15°) and 5 (75°), are not in the
// table.
std::optional<int> stepOfIndex(std::int64_t steps) {
  const int step = static_cast<int>(((steps % kSteps) + kSteps) % kSteps);
  if (step % 2 != 0 && step % 3 != 0) return std::nullopt;
  return step;
}

std::optional<int> tableStep(const ExactNumber& angle, AngleMode mode) {
  // Whole degrees and grads, the usual case, in machine words.
  constexpr std::int64_t kWordAngle = std::int64_t{1} << 56;
  // The bound 2^56 leaves room for the multiplication by 24 in 64 bits. 45° gives 45·24 / 360 = 3,
  // and 50 grads give 50·24 / 400 = 3 as well.
  if (mode != AngleMode::rad && angle.isWhole() && abs(numerator(angle.factor)) < kWordAngle) {
    const std::int64_t full = mode == AngleMode::deg ? 360 : 400;
    const std::int64_t scaled = numerator(angle.factor).convert_to<std::int64_t>() * kSteps;
    if (scaled % full != 0) return std::nullopt;
    return stepOfIndex(scaled / full);
  }
  BigRational turns;
  // Zero has the basis one even in radians, so it must be caught before the test for π.
  if (angle.isZero()) {
    turns = 0;
  } else if (mode == AngleMode::rad) {
    if (angle.basis != ExactNumber::Basis::pi) return std::nullopt;
    // A full turn is 2π: π/6 has the factor 1/6, which is 1/12 of a turn and step 2.
    turns = angle.factor / 2;
  } else {
    if (!angle.isRational()) return std::nullopt;
    turns = angle.factor / (mode == AngleMode::deg ? 360 : 400);
  }
  const BigRational steps = turns * kSteps;
  if (denominator(steps) != 1) return std::nullopt;
  // Reduced while still a big integer, so the conversion to 64 bits cannot overflow.
  const BigInteger whole = numerator(steps) % kSteps;
  return stepOfIndex(whole.convert_to<std::int64_t>());
}

// sin of step·15° for a table step.
ExactNumber sineOfStep(int step) {
  // sin(x + 180°) = -sin x and sin(180° - x) = sin x bring each step into 0 to 6. For 300°, step
  // 20 becomes minus step 8, then minus step 4, which is -√3/2.
  if (step >= 2 * kQuarter) return exactNegation(sineOfStep(step - 2 * kQuarter));
  if (step > kQuarter) return sineOfStep(2 * kQuarter - step);
  switch (step) {
    case 0:
      return {};
    case 2:
      return ExactNumber::rational(BigRational(1, 2));
    case 3:
      return ExactNumber::rootTimes(BigRational(1, 2), 2);
    case 4:
      return ExactNumber::rootTimes(BigRational(1, 2), 3);
    // Only step 6 (90°) gets here, because tableStep has refused 1 and 5.
    default:
      return ExactNumber::rational(1);
  }
}

}  // namespace

std::optional<ExactNumber> exactSine(const ExactNumber& angle, AngleMode mode) {
  const auto step = tableStep(angle, mode);
  if (!step) return std::nullopt;
  return sineOfStep(*step);
}

std::optional<ExactNumber> exactCosine(const ExactNumber& angle, AngleMode mode) {
  const auto step = tableStep(angle, mode);
  if (!step) return std::nullopt;
  return sineOfStep((*step + kQuarter) % kSteps);
}

std::optional<ExactNumber> exactTangent(const ExactNumber& angle, AngleMode mode) {
  const auto step = tableStep(angle, mode);
  if (!step) return std::nullopt;
  // At the poles the cosine is zero and the quotient gives none. For 30° it is (1/2) / (√3/2) =
  // √3/3.
  return exactQuotient(sineOfStep(*step), sineOfStep((*step + kQuarter) % kSteps));
}

}  // namespace numeryx
