/*
 * Checks complex numbers on two levels: the Complex type called directly, then whole input lines
 * evaluated through an EngineSetup. The line tests are mostly tables whose loop builds a fresh
 * setup for each row, so no setting or function carries over from one row to the next. Values are
 * compared part by part within a tolerance, or with == where the result has to be exact. Failing
 * lines are compared by the message that failureOf hands back, so wording and the precedence
 * between errors are part of what is tested.
 */
#include "engine/complex.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/utf8.h"
#include "engine_test_support.h"

namespace numeryx {
namespace {

using testing::EngineSetup;
using testing::failureOf;

// Has to be the double nearest to pi, because the ln(-1) row below compares with it exactly.
constexpr double kPi = 3.141592653589793;

TEST(Complex, ArithmeticFollowsTheTextbookRules) {
  const Complex a{3, 4};
  const Complex b{3, -4};
  // (3+4i)(3-4i) = 9+16 + (12-12)i = 25. The operands are small integers, so doubles hold the
  // products without rounding and == is enough.
  EXPECT_EQ(a * b, (Complex{25, 0}));
  EXPECT_EQ(a + b, (Complex{6, 0}));
  EXPECT_EQ(a - b, (Complex{0, 8}));
  // Dividing by i multiplies by its conjugate over its squared modulus: 1 * (-i) / 1 = -i.
  EXPECT_EQ((Complex{1, 0} / Complex{0, 1}), (Complex{0, -1}));
  EXPECT_EQ(a.conjugate(), b);
  EXPECT_DOUBLE_EQ(a.modulus(), 5);
  const Complex zero{0, 0};
  // The squared modulus of this divisor is 1e-300, still a normal double, and 3 / 1e-150 stays
  // finite. Division therefore needs a stricter test for zero than isZero(), which already accepts
  // parts of 1e-13.
  const Complex tiny{1e-150, 0};
  EXPECT_THROW(a / zero, ComplexError);
  EXPECT_NO_THROW(a / tiny);
  // Negation never leaves a negative zero behind.
  EXPECT_FALSE(std::signbit((-Complex{1, 0}).im));
  // Pins the tolerance of isReal() between 1e-13 and 1e-11, so rounding residue in the imaginary
  // part still counts as real.
  EXPECT_TRUE((Complex{1, 1e-13}).isReal());
  EXPECT_FALSE((Complex{1, 1e-11}).isReal());
  EXPECT_TRUE((Complex{1e-13, -1e-13}).isZero());
}

TEST(Complex, PowersUseThePrincipalLogarithm) {
  // i^i = exp(i * ln i) = exp(i * i*pi/2) = exp(-pi/2), about 0.2079.
  EXPECT_NEAR((Complex{0, 1}).pow({0, 1}).re, std::exp(-kPi / 2), 1e-15);
  // Zero has no logarithm, so a zero base can't take the general route: exponent 0 gives 1, and
  // the exponent i gives 0.
  EXPECT_EQ((Complex{0, 0}).pow({0, 0}), (Complex{1, 0}));
  EXPECT_EQ((Complex{0, 0}).pow({0, 1}), (Complex{0, 0}));
  // -8 is 8 at the angle pi, so its principal cube root is 2 at pi/3, that is 1 + sqrt(3)i and not
  // the real root -2. The nthroot(3,-8) row further down expects -2 instead.
  const Complex root = (Complex{-8, 0}).pow({1.0 / 3, 0});
  EXPECT_NEAR(root.re, 1, 1e-12);
  EXPECT_NEAR(root.im, std::sqrt(3.0), 1e-12);
}

// A row that names no angle mode runs in degrees.
struct ComplexCase {
  std::u16string_view line;
  Complex expected;
  AngleMode angleMode = AngleMode::deg;
};

TEST(ComplexEvaluation, EvaluatesLinesInComplexArithmetic) {
  // The f, sum and nCr rows show that real functions work inside complex lines as long as what
  // they receive is real: 2+0*i reaches f as 2 and gives 4, and real(3+i) serves as the upper
  // bound 3, giving 1+2+3 = 6. A summand may be complex: i+2i+3i = 6i.
  const ComplexCase cases[] = {
      {u"(3+4*i)*(3-4*i)", {25, 0}},
      {u"1/i", {0, -1}},
      {u"i^i", {std::exp(-kPi / 2), 0}},
      {u"0^0", {1, 0}},
      {u"0^i", {0, 0}},
      {u"2\u222090", {0, 2}},
      {u"2\u2220180", {-2, 0}},
      {u"angle(-1)", {180, 0}},
      {u"angle(-1)", {kPi, 0}, AngleMode::rad},
      {u"angle(-1)", {200, 0}, AngleMode::grad},
      {u"angle(i)", {90, 0}},
      {u"abs(3+4*i)", {5, 0}},
      {u"ABS(3+4*i)", {5, 0}},
      {u"real(3+4*i)", {3, 0}},
      {u"imag(3+4*i)", {4, 0}},
      {u"imaginary(3+4*i)", {4, 0}},
      {u"conj(3+4*i)", {3, -4}},
      {u"conjugate(3+4*i)", {3, -4}},
      {u"3!", {6, 0}},
      {u"nCr(5,2)", {10, 0}},
      {u"sin(30)", {0.5, 0}},
      {u"sin(abs(3+4*i))", {std::sin(5 * kPi / 180), 0}},
      {u"sum(k,1,3,k*i)", {0, 6}},
      {u"prod(k,1,2,i)", {-1, 0}},
      {u"sum(k,1,real(3+i),k)", {6, 0}},
      {u"f(2+0*i)", {4, 0}},
      {u"-0", {0, 0}},
  };
  for (const auto& c : cases) {
    EngineSetup setup;
    setup.angleMode = c.angleMode;
    // Defines the f that the f(2+0*i) row calls.
    setup.userFunctions = {{u"f", u"x^2"}};
    const Complex value = setup.evaluateComplex(c.line);
    EXPECT_NEAR(value.re, c.expected.re, 1e-12) << toUtf8(c.line);
    EXPECT_NEAR(value.im, c.expected.im, 1e-12) << toUtf8(c.line);
  }
}

TEST(ComplexEvaluation, SquareRootOfANegativeNumberIsImaginary) {
  EngineSetup setup;
  // As a power this goes through the angle, 2 at pi/2, where the cosine of a rounded pi/2 may
  // leave a tiny real part. The sqrt form below has to be exactly 2i.
  const Complex root = setup.evaluateComplex(u"(-4)^0.5");
  EXPECT_NEAR(root.re, 0, 1e-15);
  EXPECT_DOUBLE_EQ(root.im, 2);
  EXPECT_EQ(setup.evaluateComplex(u"sqrt(-4)"), (Complex{0, 2}));
  // Real evaluation keeps its domain.
  EXPECT_EQ(failureOf([&] { setup.evaluate(u"sqrt(-4)"); }), u"Definitionsbereich");
}

// Roots and logarithms take their principal complex values where the real functions have none;
// on the real domain they stay the real functions with their exact results.
TEST(ComplexEvaluation, RootsAndLogarithmsHaveComplexValues) {
  const double ln10 = std::log(10.0);
  // Rows marked exact must match to the last bit, the others within 1e-14. Examples: log(-100) =
  // (ln 100 + i*pi) / ln 10 = 2 + i*pi/ln 10, nthroot(4,-16) is 2 at 45 degrees, and
  // nthroot(-2,-4) = 1/(2i) = -0.5i.
  const struct {
    std::u16string_view line;
    Complex expected;
    bool exact;
  } cases[] = {
      {u"sqrt(-4)", {0, 2}, true},
      {u"ln(-1)", {0, kPi}, true},
      {u"nthroot(2,-9)", {0, 3}, true},
      {u"nthroot(3,-8)", {-2, 0}, true},
      {u"sqrt(16)", {4, 0}, true},
      {u"log(1000)", {3, 0}, true},
      {u"nthroot(3,64)", {4, 0}, true},
      {u"log(-100)", {2, kPi / ln10}, false},
      {u"log(2,-8)", {3, kPi / std::log(2.0)}, false},
      {u"nthroot(4,-16)", {std::sqrt(2.0), std::sqrt(2.0)}, false},
      {u"nthroot(-2,-4)", {0, -0.5}, false},
      {u"sqrt(2*i)", {1, 1}, false},
      {u"ln(i)", {0, kPi / 2}, false},
      {u"ln(-e)*2", {2, 2 * kPi}, false},
  };
  for (const auto& c : cases) {
    const Complex value = EngineSetup().evaluateComplex(c.line);
    if (c.exact) {
      EXPECT_EQ(value, c.expected) << toUtf8(c.line);
    } else {
      EXPECT_NEAR(value.re, c.expected.re, 1e-14) << toUtf8(c.line);
      EXPECT_NEAR(value.im, c.expected.im, 1e-14) << toUtf8(c.line);
    }
  }
  // The first argument of a two-argument log is the base: base 1 has the logarithm 0 and base 0
  // has none, so both leave the domain. A root of index 0 would need the exponent 1/0 and reports
  // the division instead.
  const struct {
    std::u16string_view line;
    std::u16string_view message;
  } failures[] = {
      {u"ln(0)", u"Definitionsbereich"},
      {u"ln(0*i)", u"Definitionsbereich"},
      {u"log(1,-5)", u"Definitionsbereich"},
      {u"log(0,5)", u"Definitionsbereich"},
      {u"nthroot(0,-4)", u"Division\nby 0"},
      {u"nthroot(0,i)", u"Division\nby 0"},
      {u"sqrt(1,2)", u"sqrt erwartet 1 Argument(e)"},
      {u"log(1,2,3)", u"log erwartet 1 oder 2 Argumente"},
  };
  for (const auto& f : failures) {
    EXPECT_EQ(failureOf([&] { EngineSetup().evaluateComplex(f.line); }), std::u16string(f.message))
        << toUtf8(f.line);
  }
}

TEST(ComplexEvaluation, FailsWithTheCalculatorsMessages) {
  struct Case {
    std::u16string_view line;
    std::u16string_view message;
  };
  // Several rows fix which error wins: real(1/0*i,2) reports the argument count before the
  // division, and foo(i) reports the complex argument before the unknown name. Aliases report
  // their short name (conjugate as conj), while SIN keeps its spelling and XNOR is lowered.
  // 10^100*i overflows although a double could hold it; 10^400 exceeds even the double range and
  // gets a different message.
  const Case cases[] = {
      {u"", u"Leere Eingabe"},
      {u"2 i", u"Syntax"},
      {u"(i", u"Erwarte )"},
      {u"q*i", u"Syntax"},
      {u"1/(0*i)", u"Division durch Null"},
      {u"2\u2220i", u"\u2220 erwartet reelle Argumente"},
      {u"i!", u"Fakultaet nur fuer reelle Zahlen"},
      {u"2.5!", u"Fakultaet nur fuer ganze Zahlen >= 0"},
      {u"5 and 3", u"Unbekannter Operator: and"},
      {u"5 XNOR 3", u"Unbekannter Operator: xnor"},
      {u"conj(1,2)", u"conj erwartet 1 Argument"},
      {u"conjugate()", u"conj erwartet 1 Argument"},
      {u"real(1/0*i,2)", u"real erwartet 1 Argument"},
      {u"imaginary(1,2)", u"imag erwartet 1 Argument"},
      {u"abs(1,2)", u"abs erwartet 1 Argument"},
      {u"angle(1,2)", u"angle erwartet 1 Argument"},
      {u"sin(i)", u"sin: komplexe Argumente nicht unterstuetzt"},
      {u"SIN(i)", u"SIN: komplexe Argumente nicht unterstuetzt"},
      {u"foo(i)", u"foo: komplexe Argumente nicht unterstuetzt"},
      {u"foo(1)", u"Unbekannte Funktion: foo"},
      {u"f(i)", u"f: komplexe Argumente nicht unterstuetzt"},
      {u"f(1,2)", u"f erwartet 1 Argument"},
      {u"sum(k,1,i,k)", u"sum: komplexe Argumente nicht unterstuetzt"},
      {u"sum(k,1,2.5,k)", u"sum: Grenzen muessen ganzzahlig sein"},
      {u"10^100*i", u"Overflow"},
      {u"(10^60+10^60*i)^2", u"Overflow"},
      {u"10^400*i", u"Mathematischer Fehler"},
  };
  for (const auto& c : cases) {
    EngineSetup setup;
    // With f defined, f(i) and f(1,2) fail because of their arguments and not because the name is
    // unknown.
    setup.userFunctions = {{u"f", u"x^2"}};
    EXPECT_EQ(failureOf([&] { setup.evaluateComplex(c.line); }), std::u16string(c.message))
        << toUtf8(c.line);
  }
}

}  // namespace
}  // namespace numeryx
