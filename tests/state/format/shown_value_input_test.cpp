/*
 * Checks two ways of putting a value back on the input line. shownValueAsInput rewrites text
 * already on display and keeps its digits, while valueAsInput writes a double so that it can be
 * read back exactly. Outside the decimal base both mark decimal numbers with d and write exponents
 * out. The round trip feeds generated text through normalize and the expression engine, in the
 * same base it was written for.
 */
#include "state/format/shown_value_input.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "engine/calc_error.h"
#include "engine/expression_engine.h"
#include "engine/utf8.h"
#include "state/text/normalize/normalize.h"

namespace numeryx {
namespace {

struct InputCase {
  std::u16string_view shown;
  NumberBase base;
  std::u16string_view input;
};

TEST(ShownValueAsInput, WritesTheExponentAsEAndMarksDecimalsOutsideTheDecimalBase) {
  // E is itself a hex digit, so outside the decimal base an exponent is resolved by moving the
  // point: 12.345000e+3 becomes 12345.000d, with its trailing zeros kept. Each number inside a
  // template gets its own d, and an imaginary unit after a marked number is joined with ×. Results
  // that already carry a base suffix are left alone.
  const InputCase cases[] = {
      {u"12.345000e+3", NumberBase::dec, u"12.345000E3"},
      {u"1e+25", NumberBase::dec, u"1E25"},
      {u"3.3333333333333e-1", NumberBase::dec, u"3.3333333333333E-1"},
      {u"-5.00e+0", NumberBase::dec, u"-5.00E0"},
      {u"1.5E-7", NumberBase::dec, u"1.5E-7"},
      {u"4.500000e-3+1.000000e+0i", NumberBase::dec, u"4.500000E-3+1.000000E0i"},
      // Euler's number, exact forms and base-N results stay as they are.
      {u"e", NumberBase::dec, u"e"},
      {u"frac(3π,4)", NumberBase::dec, u"frac(3π,4)"},
      {u"FFh", NumberBase::dec, u"FFh"},
      {u"17", NumberBase::hex, u"17d"},
      {u"0.3333333333", NumberBase::bin, u"0.3333333333d"},
      {u"-1.5E-7", NumberBase::hex, u"-0.00000015d"},
      {u"12.345000e+3", NumberBase::oct, u"12345.000d"},
      {u"1e+25", NumberBase::bin, u"10000000000000000000000000d"},
      {u"4.500000e-3+1.000000e+0i", NumberBase::hex, u"0.004500000d+1.000000d×i"},
      {u"mfrac(-3,1,2)", NumberBase::hex, u"mfrac(-3d,1d,2d)"},
      {u"2√(2)", NumberBase::hex, u"2d√(2d)"},
      {u"1.414213562∠45", NumberBase::hex, u"1.414213562d∠45d"},
      {u"3+12.5i", NumberBase::hex, u"3d+12.5d×i"},
      {u"1Fh", NumberBase::hex, u"1Fh"},
      {u"101b", NumberBase::bin, u"101b"},
      {u"10o", NumberBase::hex, u"10o"},
  };
  for (const InputCase& c : cases) {
    EXPECT_EQ(shownValueAsInput(c.shown, c.base), c.input) << toUtf8(c.shown);
  }
}

constexpr NumberBase kBases[] = {NumberBase::dec, NumberBase::hex, NumberBase::bin,
                                 NumberBase::oct};

// Values across the calculator's range (|x| < 1E100): the edges of the shown forms and of the
// exponent range, and random bit patterns.
std::vector<double> sampleValues() {
  std::vector<double> values{0.0,
                             -0.0,
                             1.0,
                             -1.0,
                             16.0,
                             0.05,
                             1.0 / 3,
                             -2.0 / 3,
                             12345.678,
                             1e21,
                             1e25,
                             -1.5e-7,
                             9.999999999999999e20,
                             123456789012345680000.0,
                             9.999999999999999e99,
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::epsilon()};
  // The fixed seed gives the same bit patterns on each run, so a failing value comes back.
  std::mt19937_64 bits(26);
  while (values.size() < 400) {
    const double x = std::bit_cast<double>(bits());
    // Infinities and NaN fail this comparison too, so the list holds finite values within the
    // range.
    if (std::fabs(x) < 1e100) values.push_back(x);
  }
  return values;
}

Complex evaluateInBase(std::u16string_view text, NumberBase base) {
  RandomSource random(1);
  const ExpressionEngine engine(AngleMode::deg, {}, random, {}, false);
  try {
    return engine.evaluateComplex(normalize(text, base, AngleMode::deg));
  } catch (const CalcError& error) {
    // ADD_FAILURE records the error and lets the function go on; FAIL cannot be used where a value
    // is returned.
    ADD_FAILURE() << toUtf8(text) << ": " << toUtf8(error.message());
    return {};
  }
}

// Whatever the value and the base, the line reads back the very same double.
TEST(ValueAsInput, ReadsBackAsTheSameValueInEveryBase) {
  const std::vector<double> values = sampleValues();
  for (NumberBase base : kBases) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      const double re = values[i];
      const std::u16string text = valueAsInput({re, 0}, base);
      // The comparison is exact, without a tolerance, so losing the last bit of a double fails.
      // Negative zero counts as equal to 0.
      EXPECT_EQ(evaluateInBase(text, base).re, re == 0 ? 0.0 : re) << toUtf8(text);
      // A lower-case e would be read as Euler's number instead of an exponent.
      EXPECT_EQ(text.find(u'e'), std::u16string::npos) << toUtf8(text);
      // The step 7 shares no factor with the 400 values, so each of them is picked once as an
      // imaginary part. For example, value 1 is paired with value 10.
      const Complex value{re, values[(i * 7 + 3) % values.size()]};
      // A zero imaginary part would give the plain real form already checked above. Parts from
      // 1E99 up are tried as real values alone.
      if (value.im == 0 || std::fabs(value.re) >= 1e99 || std::fabs(value.im) >= 1e99) continue;
      const std::u16string complexText = valueAsInput(value, base);
      const Complex back = evaluateInBase(complexText, base);
      EXPECT_EQ(back.re, value.re == 0 ? 0.0 : value.re) << toUtf8(complexText);
      EXPECT_EQ(back.im, value.im) << toUtf8(complexText);
    }
  }
}

TEST(ValueAsInput, WritesTheCalculatorsOwnSyntax) {
  // A value with an imaginary part comes in parentheses, so that an operator typed after it
  // applies to the whole number. A zero real part is left out, and a value that is not finite
  // gives an empty text.
  const struct {
    Complex value;
    NumberBase base;
    std::u16string_view input;
  } cases[] = {
      {{12345, 0}, NumberBase::dec, u"12345"},
      {{1e25, 0}, NumberBase::dec, u"1E25"},
      {{-1.5e-7, 0}, NumberBase::dec, u"-1.5E-7"},
      {{16, 0}, NumberBase::hex, u"16d"},
      {{0.05, 0}, NumberBase::bin, u"0.05d"},
      {{-1.5e-7, 0}, NumberBase::oct, u"-0.00000015d"},
      {{3, 4}, NumberBase::dec, u"(3+4i)"},
      {{3, -0.5}, NumberBase::hex, u"(3d-0.5d×i)"},
      {{0, 2}, NumberBase::dec, u"(2i)"},
      {{std::numeric_limits<double>::infinity(), 0}, NumberBase::dec, u""},
  };
  for (const auto& c : cases) EXPECT_EQ(valueAsInput(c.value, c.base), c.input) << toUtf8(c.input);
}

}  // namespace
}  // namespace numeryx
