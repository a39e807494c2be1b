#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "angle_mode.h"
#include "calc_error.h"
#include "compiler.h"
#include "complex.h"
#include "environment.h"
#include "exact/exact_evaluation.h"
#include "random_source.h"
#include "step_limit.h"
#include "user_functions.h"
#include "variable_map.h"

namespace numeryx {

// Runs one evaluation: compiles the line, runs its code in real or complex arithmetic and
// answers the calls of user functions, whose bodies it compiles once per evaluation.
class Evaluator {
 public:
  // An evaluation that needs more than `stepLimit` steps is stopped (see kEvaluationStepLimit).
  Evaluator(AngleMode angleMode, const VariableMap& variables, RandomSource& random,
            const UserFunctionMap& userFunctions, bool classic,
            std::uint64_t stepLimit = kEvaluationStepLimit);

  double evaluate(std::u16string_view text);
  // The double as `evaluate` gives it, then the same code run exactly with what is left of the
  // step budget.
  ExactEvaluation evaluateWithExact(std::u16string_view text, const ExactNumber* ans);
  Complex evaluateComplex(std::u16string_view text);

 private:
  // A body is compiled at its first call; a body that does not compile fails every call with
  // the same message.
  struct CompiledBody {
    std::optional<Program> program;
    std::optional<Message> failure;
  };

  Program compileLine(std::u16string_view text, bool complex);
  double checkedReal(double value) const;
  template <class Value>
  Value run(const Program& program, int callDepth);
  double callUserFunction(const Program& caller, const Instruction& call, double argument,
                          int callDepth);
  const Program& userFunctionBody(const Program& caller, const Instruction& call);
  [[noreturn]] static void fail(const Program& program, std::int32_t message);
  void addSteps(std::uint64_t count) {
    steps_ += count;
    if (steps_ > stepLimit_) throw EvalError(MessageId::tooManySteps);
  }

  AngleMode angleMode_;
  RandomSource& random_;
  bool classic_;
  Environment environment_;
  std::vector<UserFunctionRef> userFunctions_;
  std::vector<CompiledBody> bodies_;
  std::uint64_t stepLimit_;
  std::uint64_t steps_ = 0;
};

}  // namespace numeryx
