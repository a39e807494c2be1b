/*
 * Runs evaluateValue on small texts against a hand-built state, without a controller. A KeyContext
 * ties the state to a random source, and the evaluation reads its modes, variables and functions
 * from there. Success comes back as the value, failure as nullopt with the message left in the
 * state.
 */
#include "state/controller/evaluation_service.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/utf8.h"

namespace numeryx {
namespace {

struct ValueCase {
  std::u16string_view text;
  double value;
  ModeSettings modes = {};
  std::u16string funcF = {};
};

ModeSettings withBase(NumberBase base) {
  ModeSettings modes;
  modes.numberBase = base;
  return modes;
}

ModeSettings withAngle(AngleMode angle) {
  ModeSettings modes;
  modes.angleMode = angle;
  return modes;
}

ModeSettings classic() {
  ModeSettings modes;
  modes.displayMode = DisplayMode::classic;
  return modes;
}

TEST(EvaluateValue, ReadsTheModesVariablesAndUserFunctions) {
  // With y = 3 the first row is 0.75 + 2·3 = 6.75, and in hex A+1 is 10 + 1. Powers group from the
  // right by default, 2^(3^2) = 2^9 = 512, but from the left in classic mode, (2^3)^2 = 64.
  const ValueCase cases[] = {
      {u"frac(3,4)+2y", 6.75},
      {u"A+1", 11, withBase(NumberBase::hex)},
      {u"sin(π/2)", 1, withAngle(AngleMode::rad)},
      {u"2^3^2", 512},
      {u"2^3^2", 64, classic()},
      {u"f(3)+1", 10, {}, u"x^2"},
  };
  for (const ValueCase& c : cases) {
    CalculatorState state;
    state.modes = c.modes;
    state.funcF = c.funcF;
    state.vars.set(u"y", 3);
    RandomSource random(1);
    KeyContext context{state, random};
    EXPECT_EQ(evaluateValue(context, c.text), std::optional<double>(c.value)) << toUtf8(c.text);
    EXPECT_FALSE(state.errorMessage) << toUtf8(c.text);
  }
}

TEST(EvaluateValue, AFailureBecomesTheErrorMessageAndLeavesTheVariables) {
  CalculatorState state;
  RandomSource random(1);
  KeyContext context{state, random};
  const VariableMap before = state.vars;
  EXPECT_EQ(evaluateValue(context, u"1/0"), std::nullopt);
  EXPECT_EQ(state.errorMessage, u"Division\nby 0");
  EXPECT_EQ(state.vars, before);
}

}  // namespace
}  // namespace numeryx
