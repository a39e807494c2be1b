#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "angle_mode.h"
#include "complex.h"
#include "random_source.h"
#include "step_limit.h"
#include "user_functions.h"
#include "variable_map.h"

namespace numeryx {

struct ExactNumber;      // engine/exact/exact_number.h
struct ExactEvaluation;  // engine/exact/exact_evaluation.h

// Evaluates lines of engine syntax: numbers, names, + - * / ^ ∠, the postfix ! and % (a
// hundredth), the words and, or, xor, xnor, nand, calls of built-in and user functions and
// sum/prod, without implicit products.
// Every failure is an EvalError whose message the calculator shows as it is. The engine keeps
// nothing between calls and never changes the variables it was given.
class ExpressionEngine {
 public:
  // `classic` makes "^" left-associative, as the one-line display mode shows it.
  // `stepLimit` bounds the work of one evaluation; a caller that evaluates many cells at a time
  // gives each a smaller share.
  ExpressionEngine(AngleMode angleMode, VariableMap variables, RandomSource& random,
                   UserFunctionMap userFunctions, bool classic,
                   std::uint64_t stepLimit = kEvaluationStepLimit);

  double evaluate(std::u16string_view text) const;
  // The same line also run in exact numbers; `ans`, when given, is the exact value of ans, whose
  // double the variables hold.
  ExactEvaluation evaluateWithExact(std::u16string_view text, const ExactNumber* ans) const;
  // The same line in complex arithmetic, where "i" is the imaginary unit and r∠θ a polar form.
  Complex evaluateComplex(std::u16string_view text) const;
  // The names a line reads that the caller must supply, lower-cased, in order of first
  // appearance: no constants, pi, e, i, rand or ans, and no loop variable of its own sums.
  std::vector<std::u16string> findFreeVariables(std::u16string_view text) const;

 private:
  AngleMode angleMode_;
  VariableMap variables_;
  RandomSource& random_;
  UserFunctionMap userFunctions_;
  bool classic_;
  std::uint64_t stepLimit_;
};

}  // namespace numeryx
