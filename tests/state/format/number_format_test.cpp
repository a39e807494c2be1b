/*
 * Pins the exact UTF-16 text for numbers in norm, sci and eng notation, for base-N results and for
 * complex values. Tables pair an input and its options with the expected string, and a loop runs
 * each row through the formatter. The two helpers behind exponent forms, toEngineering and
 * toUpperENotation, are also called directly, so rounding carries can be checked apart from the
 * display options. The tests share constants but no changing state.
 */
#include "state/format/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "engine/calc_error.h"

namespace numeryx {
namespace {

// The second member is the number of fixed decimals. -1 selects floating display, where the value
// decides how many digits appear.
constexpr FormatOptions kNormFloat{NotationMode::norm, -1};
constexpr FormatOptions kNormFix2{NotationMode::norm, 2};
constexpr FormatOptions kSciFloat{NotationMode::sci, -1};
constexpr FormatOptions kSciFix2{NotationMode::sci, 2};
constexpr FormatOptions kEngFloat{NotationMode::eng, -1};
constexpr FormatOptions kEngFix2{NotationMode::eng, 2};

TEST(FormatNumber, ExampleTableInEveryNotation) {
  struct Row {
    double x;
    const char16_t* normFloat;
    const char16_t* normFix2;
    const char16_t* sciFloat;
    const char16_t* sciFix2;
    const char16_t* engFloat;
    const char16_t* engFix2;
  };
  // 9999999999 fills ten digits and stays plain in floating norm, while 1e10 needs eleven and
  // switches to E form. With two fixed decimals 1e10 is still written out, but 1e25 becomes 1e+25.
  // Sci drops trailing mantissa zeros even with fixed decimals, so 5 gives 5E0, whereas eng keeps
  // them and gives 5.00e+0.
  const Row rows[] = {
      {0, u"0", u"0.00", u"0E0", u"0E0", u"0", u"0"},
      {5, u"5", u"5.00", u"5E0", u"5E0", u"5.000000e+0", u"5.00e+0"},
      {-5, u"-5", u"-5.00", u"-5E0", u"-5E0", u"-5.000000e+0", u"-5.00e+0"},
      {1.0 / 3, u"0.3333333333", u"0.33", u"3.333333E-1", u"3.33E-1", u"333.333333e-3",
       u"333.33e-3"},
      {2.0 / 3, u"0.6666666667", u"0.67", u"6.666667E-1", u"6.67E-1", u"666.666667e-3",
       u"666.67e-3"},
      {0.1 + 0.2, u"0.3", u"0.30", u"3E-1", u"3E-1", u"300.000000e-3", u"300.00e-3"},
      {12345, u"12345", u"12345.00", u"1.2345E4", u"1.23E4", u"12.345000e+3", u"12.35e+3"},
      {9999999999, u"9999999999", u"9999999999.00", u"1E10", u"1E10", u"10.000000e+9", u"10.00e+9"},
      {1e10, u"1E10", u"10000000000.00", u"1E10", u"1E10", u"10.000000e+9", u"10.00e+9"},
      {12345678912, u"1.234567891E10", u"12345678912.00", u"1.234568E10", u"1.23E10",
       u"12.345679e+9", u"12.35e+9"},
      {0.000001, u"0.000001", u"0.00", u"1E-6", u"1E-6", u"1.000000e-6", u"1.00e-6"},
      {1.5e-7, u"1.5E-7", u"0.00", u"1.5E-7", u"1.5E-7", u"150.000000e-9", u"150.00e-9"},
      {1000, u"1000", u"1000.00", u"1E3", u"1E3", u"1.000000e+3", u"1.00e+3"},
      {std::numbers::pi, u"3.141592654", u"3.14", u"3.141593E0", u"3.14E0", u"3.141593e+0",
       u"3.14e+0"},
      {1e25, u"1E25", u"1e+25", u"1E25", u"1E25", u"10.000000e+24", u"10.00e+24"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.x);
    EXPECT_EQ(formatNumber(r.x, kNormFloat), r.normFloat);
    EXPECT_EQ(formatNumber(r.x, kNormFix2), r.normFix2);
    EXPECT_EQ(formatNumber(r.x, kSciFloat), r.sciFloat);
    EXPECT_EQ(formatNumber(r.x, kSciFix2), r.sciFix2);
    EXPECT_EQ(formatNumber(r.x, kEngFloat), r.engFloat);
    EXPECT_EQ(formatNumber(r.x, kEngFix2), r.engFix2);
  }
}

// The full form ignores fixed decimals: 1/3 under kNormFix2 keeps ten digits instead of 0.33. Sci
// and eng carry thirteen decimals and a lower-case e with a signed exponent.
TEST(FormatNumber, FullFormExamples) {
  EXPECT_EQ(formatNumberFull(1.0 / 3, kNormFix2), u"0.3333333333");
  EXPECT_EQ(formatNumberFull(1.0 / 3, kSciFix2), u"3.3333333333333e-1");
  EXPECT_EQ(formatNumberFull(1.0 / 3, kEngFloat), u"333.3333333333333e-3");
  EXPECT_EQ(formatNumberFull(12345, kNormFloat), u"12345");
  EXPECT_EQ(formatNumberFull(12345, kSciFloat), u"1.2345000000000e+4");
  EXPECT_EQ(formatNumberFull(12345, kEngFloat), u"12.3450000000000e+3");
  EXPECT_EQ(formatNumberFull(7.0 / 12, kNormFloat), u"0.5833333333");
  EXPECT_EQ(formatNumberFull(-1e-13, kSciFloat), u"-1.0000000000000e-13");
  EXPECT_EQ(formatNumberFull(-0.0, kSciFloat), u"0");
}

TEST(FormatNumber, NonFiniteValuesShowFehler) {
  for (double x : {std::numeric_limits<double>::quiet_NaN(), HUGE_VAL, -HUGE_VAL}) {
    for (const FormatOptions& options : {kNormFloat, kNormFix2, kSciFloat, kEngFix2}) {
      EXPECT_EQ(formatNumber(x, options), u"Fehler");
      EXPECT_EQ(formatNumberFull(x, options), u"Fehler");
    }
  }
}

// Tiny values are values: noise is made 0 by the engine, not hidden here. Only a zero, or a value
// that rounds to one, shows without sign.
TEST(FormatNumber, TinyValuesShowAndZerosHaveNoSign) {
  struct Case {
    double x;
    FormatOptions options;
    const char16_t* expected;
  };
  // The sign is settled after rounding. At two decimals -0.004 becomes 0.00 and loses its minus,
  // while -0.005 becomes -0.01 and keeps it.
  const Case cases[] = {
      {-0.0, kNormFloat, u"0"},
      {-0.0, kNormFix2, u"0.00"},
      {-0.0, kSciFloat, u"0E0"},
      {-1e-13, kNormFix2, u"0.00"},
      {-0.001, kNormFix2, u"0.00"},
      {-0.004, kNormFix2, u"0.00"},
      {-0.005, kNormFix2, u"-0.01"},
      {-0.4, {NotationMode::norm, 0}, u"0"},
      {1.6e-19, kNormFloat, u"1.6E-19"},
      {6.626e-34, kSciFloat, u"6.626E-34"},
      {1.6e-19, kEngFloat, u"160.000000e-21"},
      {-1e-12, kNormFloat, u"-1E-12"},
      {1e-13, kNormFloat, u"1E-13"},
      {5e-324, kSciFloat, u"5E-324"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatNumber(c.x, c.options), c.expected) << c.x;
}

// Display rounding works on the decimal the user sees, halves away from zero, in every notation.
TEST(FormatNumber, DecimalHalvesRoundAwayFromZero) {
  struct Case {
    double x;
    FormatOptions options;
    const char16_t* expected;
  };
  // 1.005 is stored as a double slightly below 1.005, so rounding the binary value would give
  // 1.00; rounding its shortest decimal gives 1.01. In eng the rounding applies to the scaled
  // mantissa: 1004.5 is 1.0045e+3, which is no half at two decimals and gives 1.00e+3.
  const Case cases[] = {
      {1.005, kNormFix2, u"1.01"},
      {2.55, {NotationMode::norm, 1}, u"2.6"},
      {2.5, {NotationMode::norm, 0}, u"3"},
      {-2.5, {NotationMode::norm, 0}, u"-3"},
      {1.0000000015, kNormFloat, u"1.000000002"},
      {1.005, kSciFix2, u"1.01E0"},
      {1.005, kEngFix2, u"1.01e+0"},
      {1004.5, {NotationMode::eng, 2}, u"1.00e+3"},
      {1.45, {NotationMode::sci, 1}, u"1.5E0"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatNumber(c.x, c.options), c.expected) << c.x;
  EXPECT_EQ(formatNumberFull(1.00000000000005, kSciFloat), u"1.0000000000001e+0");
}

TEST(FormatNumber, FixDigitsBeyondNineShowNineDecimals) {
  // Twelve requested decimals are cut to nine, one fewer than the ten that floating display gives
  // for 1/3.
  EXPECT_EQ(formatNumber(1.0 / 3, {NotationMode::norm, 12}), u"0.333333333");
}

TEST(ToEngineering, ExponentIsAMultipleOfThreeWithRoundedMantissaBelowThousand) {
  EXPECT_EQ(toEngineering(6, 1000), u"1.000000e+3");
  EXPECT_EQ(toEngineering(6, 1e6), u"1.000000e+6");
  // A rounding carry moves the mantissa to the next power of a thousand.
  EXPECT_EQ(toEngineering(2, 999.9999999), u"1.00e+3");
  EXPECT_EQ(toEngineering(2, -999.9999999), u"-1.00e+3");
  EXPECT_EQ(toEngineering(2, 999999.999), u"1.00e+6");
  EXPECT_EQ(toEngineering(2, 0.0009999999), u"1.00e-3");
  // 999.994 rounds to 999.99 and keeps exponent 0, but without decimals 999.5 rounds to 1000 and
  // has to become 1e+3.
  EXPECT_EQ(toEngineering(2, 999.994), u"999.99e+0");
  EXPECT_EQ(toEngineering(0, 999.5), u"1e+3");
  EXPECT_EQ(toEngineering(2, -0.00042), u"-420.00e-6");
  EXPECT_EQ(toEngineering(2, 0), u"0");
  // Exact powers of a thousand are where an exponent taken from an inexact logarithm could land
  // one group off, giving 1000.000 with the exponent below.
  for (int k = -300; k <= 300; k += 3) {
    const double x = std::stod("1e" + std::to_string(k));
    std::string exponent = std::to_string(k);
    if (k >= 0) exponent.insert(0, 1, '+');
    EXPECT_EQ(toEngineering(3, x), u"1.000e" + std::u16string(exponent.begin(), exponent.end()));
  }
  // Called directly, toEngineering rounds the exact binary value of the smallest double, about
  // 4.94e-324, not its shortest decimal 5e-324 as formatNumber does in sci.
  EXPECT_EQ(toEngineering(2, 5e-324), u"4.94e-324");
}

TEST(ToUpperENotation, DropsMantissaZerosAndExponentSign) {
  EXPECT_EQ(toUpperENotation(u"1.234500e+3"), u"1.2345E3");
  EXPECT_EQ(toUpperENotation(u"1.500000000e-7"), u"1.5E-7");
  EXPECT_EQ(toUpperENotation(u"1.000e+0"), u"1E0");
  // Without an exponent the text passes through unchanged. With one, leading exponent zeros go as
  // well: e+05 becomes E5.
  EXPECT_EQ(toUpperENotation(u"120.5"), u"120.5");
  EXPECT_EQ(toUpperENotation(u"5e+05"), u"5E5");
}

TEST(FormatBaseN, WholeValuesWithSuffixAndLow32BitsForNegatives) {
  struct Case {
    NumberBase base;
    double x;
    const char16_t* expected;
  };
  // Fractions round first, halves away from zero, so -2.5 becomes -3 and shows as FFFFFFFDh.
  // Negatives keep just their low 32 bits: -4294967301 is -(2^32 + 5) and reads like -5, and
  // -0x1p70 leaves 0h. Positive values are not cut, so 0x1p70 has eighteen hex digits. The decimal
  // base uses the ordinary format without a suffix.
  const Case cases[] = {
      {NumberBase::hex, 255, u"FFh"},
      {NumberBase::hex, -1, u"FFFFFFFFh"},
      {NumberBase::bin, 5, u"101b"},
      {NumberBase::oct, 8, u"10o"},
      {NumberBase::hex, 12, u"Ch"},
      {NumberBase::bin, -1, u"11111111111111111111111111111111b"},
      {NumberBase::hex, 0, u"0h"},
      {NumberBase::hex, 2.5, u"3h"},
      {NumberBase::hex, -2.5, u"FFFFFFFDh"},
      {NumberBase::hex, -2147483648.0, u"80000000h"},
      {NumberBase::hex, 4294967296.0 * 16, u"1000000000h"},
      {NumberBase::hex, 0x1p70, u"400000000000000000h"},
      {NumberBase::hex, -0x1p70, u"0h"},
      {NumberBase::hex, -4294967301.0, u"FFFFFFFBh"},
      {NumberBase::oct, 1e20, u"12657072742654304000000o"},
      {NumberBase::dec, 0.5, u"0.5"},
      {NumberBase::hex, std::numeric_limits<double>::quiet_NaN(), u"Fehler"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatBaseN(c.base, c.x, kNormFloat), c.expected) << c.x;
}

TEST(DetectBaseNResultFormat, MarkersThenBitLogicThenNone) {
  // A conversion marker overrides the current base, and the last one wins when there are several.
  // Without a marker, a bit operation keeps the current base. The word needs its spaces: "5and3"
  // gives no format.
  EXPECT_EQ(detectBaseNResultFormat(u"12►Hex", NumberBase::dec), NumberBase::hex);
  EXPECT_EQ(detectBaseNResultFormat(u"12►Bin►Hex", NumberBase::dec), NumberBase::hex);
  EXPECT_EQ(detectBaseNResultFormat(u"12►Oct", NumberBase::hex), NumberBase::oct);
  EXPECT_EQ(detectBaseNResultFormat(u"FF►Dec", NumberBase::hex), NumberBase::dec);
  EXPECT_EQ(detectBaseNResultFormat(u"5 and 3", NumberBase::hex), NumberBase::hex);
  EXPECT_EQ(detectBaseNResultFormat(u"not(5)", NumberBase::dec), NumberBase::dec);
  EXPECT_EQ(detectBaseNResultFormat(u"2's(5)", NumberBase::bin), NumberBase::bin);
  EXPECT_EQ(detectBaseNResultFormat(u"5and3", NumberBase::hex), std::nullopt);
  EXPECT_EQ(detectBaseNResultFormat(u"FF+1", NumberBase::hex), std::nullopt);
}

TEST(FormatComplex, RectangularForms) {
  struct Case {
    Complex c;
    const char16_t* expected;
  };
  const Case cases[] = {
      {{3, 4}, u"3+4i"},
      {{2, -1}, u"2-i"},
      {{0, 2}, u"2i"},
      {{0, -1}, u"-i"},
      {{0, 1}, u"i"},
      {{3, -1}, u"3-i"},
      {{1.5, 1e-13}, u"1.5"},
      {{1e-13, -2.5}, u"-2.5i"},
      // 2∠30: the imaginary part is 1 only after rounding.
      {{std::sqrt(3.0), 1.0000000000000002}, u"1.732050808+i"},
      {{1, 0.99999999999}, u"1+i"},
      {{1, 1.0000001}, u"1+1.0000001i"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatComplex(c.c, ComplexMode::rect, AngleMode::deg, kNormFloat), c.expected);
  }
  // The coefficient 1 is left out even when fixed decimals would write it as 1.00; the real part
  // keeps its decimals.
  EXPECT_EQ(formatComplex({1, 1}, ComplexMode::rect, AngleMode::deg, kNormFix2), u"1.00+i");
}

TEST(FormatComplex, PolarUsesTheAngleMode) {
  EXPECT_EQ(formatComplex({1, 1}, ComplexMode::polar, AngleMode::deg, kNormFloat),
            u"1.414213562∠45");
  // A quarter turn is 100 in grad, as 90 is in degrees.
  EXPECT_EQ(formatComplex({0, 1}, ComplexMode::polar, AngleMode::grad, kNormFloat), u"1∠100");
  EXPECT_EQ(formatComplex({-1, 0}, ComplexMode::polar, AngleMode::rad, kNormFloat),
            u"1∠3.141592654");
}

TEST(FormatComplex, RealModeRejectsImaginaryParts) {
  EXPECT_EQ(formatComplex({2, 1e-13}, ComplexMode::real, AngleMode::deg, kNormFloat), u"2");
  // EXPECT_THROW cannot look at the message, so the exception is caught here. FAIL reports the
  // case where nothing is thrown.
  try {
    formatComplex({2, 1e-3}, ComplexMode::real, AngleMode::deg, kNormFloat);
    FAIL() << "no error";
  } catch (const ComplexError& e) {
    EXPECT_EQ(e.message(), u"komplex – Modus auf a+bi setzen");
  }
  // Comparisons with NaN are false, so a plain "larger than the tolerance" check would let this
  // imaginary part through.
  EXPECT_THROW(formatComplex({2, std::nan("")}, ComplexMode::real, AngleMode::deg, kNormFloat),
               ComplexError);
}

}  // namespace
}  // namespace numeryx
