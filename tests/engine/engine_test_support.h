#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/calc_error.h"
#include "engine/expression_engine.h"

namespace numeryx::testing {

// An engine set up as the calculator sets it up: the eight variables and ans, a fixed seed.
struct EngineSetup {
  AngleMode angleMode = AngleMode::deg;
  bool classic = false;
  VariableMap variables{{u"x", 0}, {u"y", 0}, {u"z", 0}, {u"t", 0},  {u"a", 0},
                        {u"b", 0}, {u"c", 0}, {u"d", 0}, {u"ans", 0}};
  UserFunctionMap userFunctions;
  RandomSource random{42};

  ExpressionEngine engine() { return {angleMode, variables, random, userFunctions, classic}; }
  double evaluate(std::u16string_view line) { return engine().evaluate(line); }
  Complex evaluateComplex(std::u16string_view line) { return engine().evaluateComplex(line); }
};

// The message a call fails with, or nothing when it succeeds.
template <class Call>
std::optional<std::u16string> failureOf(Call&& call) {
  try {
    call();
  } catch (const EvalError& error) {
    return error.message();
  }
  return std::nullopt;
}

}  // namespace numeryx::testing
