#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "tests/state/controller/controller_test_support.h"

namespace numeryx {
namespace {

ModeSettings modesOf(NotationMode notation, int fixDigits, NumberBase base,
                     ComplexMode complex = ComplexMode::real) {
  ModeSettings modes;
  modes.notationMode = notation;
  modes.fixDigits = fixDigits;
  modes.numberBase = base;
  modes.complexMode = complex;
  return modes;
}

struct RecallCase {
  ModeSettings modes;
  std::u16string line;
  std::u16string shown;
  std::u16string inserted;
};

// Enter on a selected entry writes its result so that the line reads it as the value shown.
TEST_F(ControllerTest, ARecalledResultKeepsItsValue) {
  const RecallCase cases[] = {
      {modesOf(NotationMode::eng, -1, NumberBase::dec), u"12345", u"12.345000e+3", u"12.345000E3"},
      {modesOf(NotationMode::norm, 2, NumberBase::dec), u"1E25", u"1e+25", u"1E25"},
      {modesOf(NotationMode::eng, 2, NumberBase::dec), u"-0.0015", u"-1.50e-3", u"-1.50E-3"},
      {modesOf(NotationMode::norm, -1, NumberBase::hex), u"A+1", u"11", u"11d"},
      {modesOf(NotationMode::sci, -1, NumberBase::bin), u"frac(1,11)", u"frac(1,3)",
       u"frac(1d,3d)"},
      {modesOf(NotationMode::norm, -1, NumberBase::dec, ComplexMode::rect), u"12345+2i",
       u"12345+2i", u"12345+2i"},
  };
  for (const RecallCase& c : cases) {
    controller.restoreModes(c.modes);
    line(c.line);
    keys(u"enter");
    ASSERT_EQ(state().result, c.shown) << toUtf8(c.line);
    keys(u"up enter");
    EXPECT_EQ(state().input, c.inserted) << toUtf8(c.line);
    keys(u"enter");
    EXPECT_EQ(state().result, c.shown) << toUtf8(c.line);
  }
}

// The toggle's decimal is cut to its digits: the value itself is recalled.
TEST_F(ControllerTest, TheFullDecimalOfTheToggleIsRecalledAsItsValue) {
  controller.restoreModes(modesOf(NotationMode::sci, -1, NumberBase::dec));
  line(u"frac(1,3)");
  keys(u"enter toggle_approx");
  ASSERT_EQ(state().result, u"3.3333333333333e-1");
  keys(u"up enter");
  EXPECT_EQ(state().input, u"0.3333333333333333");
  keys(u"enter");
  EXPECT_EQ(var(u"ans"), 1.0 / 3);
}

TEST_F(ControllerTest, SecondEnterPutsTheSelectedInputLineBack) {
  line(u"frac(2,3)+1");
  keys(u"enter");
  line(u"√(8)");
  keys(u"enter");
  keys(u"5 + up up 2nd enter");
  EXPECT_EQ(state().input, u"frac(2,3)+1");
  EXPECT_EQ(state().cursor, 11);
  EXPECT_EQ(state().main.recallIndex, 0);
  EXPECT_EQ(state().history.size(), 2u);
  EXPECT_EQ(state().result, u"2√(2)");
  keys(u"- 1 enter");
  EXPECT_EQ(state().result, u"frac(2,3)");
  // Enter on a selection keeps inserting the result; without one, 2nd enter is enter.
  keys(u"up up up enter");
  EXPECT_EQ(state().input, u"frac(5,3)");
  keys(u"2nd enter");
  EXPECT_EQ(state().result, u"frac(5,3)");
  EXPECT_EQ(state().history.size(), 4u);
}

// Inserting a shown result and pressing enter shows that result again, for random values in
// every notation, number of decimals and base, as decimals, exact forms and complex numbers
// (polar with an even number of decimals).
TEST_F(ControllerTest, RecallingAShownResultShowsItAgain) {
  std::mt19937 random(20261215);
  std::uniform_real_distribution<double> exponent(-15, 15);
  std::uniform_int_distribution<int> small(1, 200);
  std::bernoulli_distribution negative(0.3);
  const std::u16string lines[] = {u"x", u"frac(x,y)", u"√(x)", u"frac(xπ,y)", u"x+yi", u"x∠y"};
  for (NotationMode notation : {NotationMode::norm, NotationMode::sci, NotationMode::eng}) {
    for (int fixDigits = -1; fixDigits <= 9; ++fixDigits) {
      for (NumberBase base : {NumberBase::dec, NumberBase::hex, NumberBase::bin, NumberBase::oct}) {
        // Not polar with FIX 0: SCI then shows a half turn as 2E2, which reads back as -160.
        const ComplexMode complex =
            fixDigits > 0 && fixDigits % 2 == 0 ? ComplexMode::polar : ComplexMode::real;
        controller.restoreModes(modesOf(notation, fixDigits, base, complex));
        for (const std::u16string& text : lines) {
          const double sign = negative(random) ? -1 : 1;
          const double x =
              text == u"x" ? sign * std::pow(10.0, exponent(random)) : sign * small(random);
          LastingState lasting = controller.lasting();
          lasting.vars.set(u"x", x);
          lasting.vars.set(u"y", static_cast<double>(small(random)));
          controller.restoreLasting(std::move(lasting));
          line(text);
          keys(u"enter");
          if (state().errorMessage) continue;  // √ of a negative number in the real mode
          const std::u16string shown = state().result;
          keys(u"up enter");
          const std::u16string inserted = state().input;
          keys(u"enter");
          EXPECT_EQ(state().result, shown)
              << toUtf8(text) << " x=" << x << " inserted " << toUtf8(inserted) << " notation "
              << static_cast<int>(notation) << " fix " << fixDigits << " base "
              << static_cast<int>(base);
        }
      }
    }
  }
}

}  // namespace
}  // namespace numeryx
