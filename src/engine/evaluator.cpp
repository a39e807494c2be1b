/*
 * Evaluates a calculator line by compiling it to a program and running that on a value stack, in
 * double or Complex arithmetic through one templated loop. The public entry points compile, run,
 * and then check that the result is finite and below 1e100. A user-function call re-enters the
 * loop with the function's body and passes its argument through the slot of x. The environment and
 * the step counter belong to the Evaluator, so nested calls and loops work on the same variables
 * and draw on one budget.
 */
#include "evaluator.h"

#include <cmath>
#include <span>

#include "angles.h"
#include "calc_error.h"
#include "complex_builtins.h"
#include "exact/exact_run.h"
#include "function_library.h"
#include "numeric_rules.h"

namespace numeryx {
namespace {

// Each user call nests another run on the C++ stack, so the depth is capped: the line itself runs
// at depth 0 and bodies at 1 to 32.
constexpr int kMaxUserCallDepth = 32;
// Compared with upper minus lower, so a sum from 0 to 5000 is still allowed and has 5001 terms.
constexpr double kMaxLoopSpan = 5000;

// One running sum or product. `saved` holds what the variable's slot contained before the loop, so
// an inner loop over the same name gives the outer one its value back.
template <class Value>
struct LoopState {
  Value accumulator;
  double lower;
  std::int64_t index;
  std::int64_t count;
  const Instruction* bodyStart;
  std::uint64_t stepsPerTerm;
  std::int32_t slot;
  Environment::Saved saved;
  bool product;
};

bool isBlank(std::u16string_view text) {
  return text.find_first_not_of(u" \t\r\n") == std::u16string_view::npos;
}

// These overload pairs let run be written once for both value types; for double the answers are
// fixed.
double realPartOf(double value) { return value; }
double realPartOf(const Complex& value) { return value.re; }
bool isRealValue(double) { return true; }
bool isRealValue(const Complex& value) { return value.isReal(); }

template <class Value>
Value fromReal(double value) {
  if constexpr (std::is_same_v<Value, double>) {
    return value;
  } else {
    return Complex{value, 0};
  }
}

// Both operands become signed 32-bit integers first, so the inverted operators can give negative
// results: 5 xnor 5 is ~0, which is −1.
double bitOperation(OpCode code, double left, double right) {
  const std::int32_t a = toInt32(left);
  const std::int32_t b = toInt32(right);
  switch (code) {
    case OpCode::bitAnd:
      return a & b;
    case OpCode::bitOr:
      return a | b;
    case OpCode::bitXor:
      return a ^ b;
    case OpCode::bitXnor:
      return ~(a ^ b);
    default:
      return ~(a & b);
  }
}

std::u16string_view bitWord(OpCode code) {
  switch (code) {
    case OpCode::bitAnd:
      return u"and";
    case OpCode::bitOr:
      return u"or";
    case OpCode::bitXor:
      return u"xor";
    case OpCode::bitXnor:
      return u"xnor";
    default:
      return u"nand";
  }
}

// The operators other than + − ×, which the evaluator applies inline.
double binary(OpCode code, double a, double b, AngleMode) {
  switch (code) {
    case OpCode::divide:
      // Without this, 1/0 would become an infinity that can vanish again further on, as 1/(1/0)
      // would give 0.
      if (b == 0) throw EvalError(MessageId::divisionByZero);
      return a / b;
    case OpCode::power:
      return power(a, b);
    case OpCode::angle:
      throw EvalError(MessageId::unknownOperator, u"\u2220");
    default:
      return bitOperation(code, a, b);
  }
}

Complex binary(OpCode code, const Complex& a, const Complex& b, AngleMode angleMode) {
  switch (code) {
    case OpCode::divide:
      return a / b;
    case OpCode::power:
      return a.pow(b);
    case OpCode::angle:
      // The result is a·(cos b + i·sin b), with a as the length and b as the angle, so neither may
      // have an imaginary part.
      if (!a.isReal() || !b.isReal()) throw EvalError(MessageId::angleNeedsRealArguments);
      return {a.re * cosInMode(b.re, angleMode), a.re * sinInMode(b.re, angleMode)};
    default:
      throw EvalError(MessageId::unknownOperator, std::u16string(bitWord(code)));
  }
}

// Drops the imaginary parts without looking at them; refusing complex arguments is the work of the
// separate requireReal instruction.
std::vector<double> realPartsOf(std::span<const Complex> values) {
  std::vector<double> parts;
  parts.reserve(values.size());
  for (const Complex& value : values) parts.push_back(value.re);
  return parts;
}

// Both parts of a complex sum lose their noise as a real sum does.
Complex sumWithoutNoise(const Complex& a, const Complex& b) {
  // Qualified, because inside the unnamed namespace the plain name would find only this Complex
  // overload and not the one for doubles.
  return {numeryx::sumWithoutNoise(a.re, b.re), numeryx::sumWithoutNoise(a.im, b.im)};
}

double factorialOf(double value) { return factorial(value); }
Complex factorialOf(const Complex& value) {
  if (!value.isReal()) throw EvalError(MessageId::factorialNeedsRealNumber);
  return {factorial(value.re), 0};
}

Complex complexFunction(OpCode code, const Complex& z, AngleMode angleMode) {
  switch (code) {
    case OpCode::conjugate:
      return z.conjugate();
    case OpCode::realPart:
      return {z.re, 0};
    case OpCode::imaginaryPart:
      return {z.im, 0};
    case OpCode::modulus:
      return {z.modulus(), 0};
    default:
      // atan2 keeps the quadrant and accepts a zero real part, where im / re would do neither: −1
      // + 0i gives π before the conversion.
      return {fromRadians(std::atan2(z.im, z.re), angleMode), 0};
  }
}

}  // namespace

Evaluator::Evaluator(AngleMode angleMode, const VariableMap& variables, RandomSource& random,
                     const UserFunctionMap& userFunctions, bool classic, std::uint64_t stepLimit)
    : angleMode_(angleMode),
      random_(random),
      classic_(classic),
      environment_(variables),
      stepLimit_(stepLimit) {
  // The position in userFunctions_ is the `target` of a call instruction and also indexes bodies_,
  // so the two vectors must keep the same length and order.
  for (const auto& [name, body] : userFunctions) userFunctions_.push_back({name, body});
  bodies_.resize(userFunctions_.size());
}

Program Evaluator::compileLine(std::u16string_view text, bool complex) {
  if (isBlank(text)) throw EvalError(MessageId::emptyInput);
  const std::vector<Token> tokens = tokenize(text);
  CompiledLine line =
      compile(tokens, {.classic = classic_, .complex = complex}, environment_, userFunctions_);
  // Compilation can end before the last token; whatever is left over makes the whole line a syntax
  // error.
  if (!line.consumedAllTokens) throw EvalError(MessageId::syntax);
  return std::move(line.program);
}

// Applied to the final result of a line only, so an intermediate 1e120 divided by 1e50 passes as
// 1e70, while a result of exactly 1e100 is already an overflow.
double Evaluator::checkedReal(double value) const {
  if (!std::isfinite(value)) throw EvalError(MessageId::mathError);
  if (value != 0 && std::abs(value) >= 1e100) throw EvalError(MessageId::overflow);
  return value;
}

double Evaluator::evaluate(std::u16string_view text) {
  return checkedReal(run<double>(compileLine(text, false), 0));
}

ExactEvaluation Evaluator::evaluateWithExact(std::u16string_view text, const ExactNumber* ans) {
  const Program program = compileLine(text, false);
  // The double run comes first, so a line that fails throws here before any exact work begins.
  ExactEvaluation evaluation{checkedReal(run<double>(program, 0)), std::nullopt};
  // slotOf creates the slot if the line does not mention the name; −1 tells runExact that there is
  // no exact previous answer.
  const std::int32_t ansSlot = ans ? environment_.slotOf(u"ans") : -1;
  // The min keeps the unsigned subtraction from wrapping round: with a limit of 1000 and 400 steps
  // used, 600 remain.
  evaluation.exact = runExact(program, {.angleMode = angleMode_,
                                        .environment = environment_,
                                        .ansSlot = ansSlot,
                                        .ans = ans,
                                        .stepBudget = stepLimit_ - std::min(steps_, stepLimit_)});
  return evaluation;
}

Complex Evaluator::evaluateComplex(std::u16string_view text) {
  const Program program = compileLine(text, true);
  Complex value;
  try {
    value = run<Complex>(program, 0);
  } catch (const ComplexError& error) {
    throw EvalError(error.cause());
  }
  if (!std::isfinite(value.re) || !std::isfinite(value.im)) {
    throw EvalError(MessageId::mathError);
  }
  // A part above about 1e154 overflows when squared, but the infinite root still compares as too
  // large, so it is reported as an overflow too.
  if (std::sqrt(value.re * value.re + value.im * value.im) >= 1e100) {
    throw EvalError(MessageId::overflow);
  }
  return value;
}

void Evaluator::fail(const Program& program, std::int32_t message) {
  throw EvalError(program.messages[message]);
}

// The returned reference points into bodies_, which gets its final size in the constructor, so it
// stays valid while nested calls compile other bodies.
const Program& Evaluator::userFunctionBody(const Program& caller, const Instruction& call) {
  CompiledBody& body = bodies_[call.target];
  if (!body.program && !body.failure) {
    try {
      const std::vector<Token> tokens = tokenize(userFunctions_[call.target].body);
      CompiledLine line = compile(tokens, {.classic = classic_}, environment_, userFunctions_);
      if (line.consumedAllTokens) {
        body.program = std::move(line.program);
      } else {
        // The messages of a call lie in a row from call.operand: wrong argument count, calls too
        // deep, blank body, and here a body with tokens left over.
        body.failure = caller.messages[call.operand + 3];
      }
    } catch (const EvalError& error) {
      body.failure = error.cause();
    }
  }
  if (body.failure) throw EvalError(*body.failure);
  return *body.program;
}

double Evaluator::callUserFunction(const Program& caller, const Instruction& call, double argument,
                                   int callDepth) {
  if (isBlank(userFunctions_[call.target].body)) fail(caller, call.operand + 2);
  const Program& body = userFunctionBody(caller, call);
  // x has one slot for all depths, so the caller's contents are put aside: if x is 10 and the
  // argument is 4, the body reads 4 and the caller reads 10 again afterwards.
  const std::int32_t x = environment_.slotOf(u"x");
  const Environment::Saved saved = environment_.save(x);
  environment_.set(x, argument);
  // A body runs in real arithmetic even when the calling line is complex.
  const double value = run<double>(body, callDepth + 1);
  environment_.restore(x, saved);
  return value;
}

template <class Value>
Value Evaluator::run(const Program& program, int callDepth) {
  // The program states its own greatest depths, so pushes need no bounds check and pointers into
  // these vectors stay valid. `top` points one past the last value: a binary operator lowers it
  // and overwrites top[-1].
  std::vector<Value> stack(program.maxStackDepth + 1);
  std::vector<LoopState<Value>> loopStorage(program.maxLoopDepth);
  LoopState<Value>* const loops = loopStorage.data();
  Value* top = stack.data();
  std::size_t loopCount = 0;
  const CallContext context{angleMode_, random_, environment_};

  // Only repetition can make a line run long, so steps are counted where code repeats: a
  // sum's term counts its instructions, a user-function call those of the body.
  addSteps(program.code.size());
  const Instruction* const end = program.code.data() + program.code.size();
  for (const Instruction* ip = program.code.data(); ip != end; ++ip) {
    const Instruction& instruction = *ip;
    switch (instruction.code) {
      case OpCode::pushNumber:
        *top++ = fromReal<Value>(instruction.number);
        break;
      case OpCode::pushImaginaryUnit:
        if constexpr (std::is_same_v<Value, Complex>) *top++ = Complex{0, 1};
        break;
      case OpCode::pushRandom:
        *top++ = fromReal<Value>(random_.nextDouble());
        break;
      case OpCode::loadVariable:
        // A name without a value fails here only when the instruction is reached, so in the body
        // of a sum without terms this check never runs.
        if (!environment_.present(instruction.operand)) throw EvalError(MessageId::syntax);
        *top++ = fromReal<Value>(environment_.value(instruction.operand));
        break;
      case OpCode::negate:
        top[-1] = -top[-1];
        break;
      case OpCode::factorial:
        top[-1] = factorialOf(top[-1]);
        break;
      case OpCode::add:
        --top;
        top[-1] = sumWithoutNoise(top[-1], top[0]);
        break;
      case OpCode::subtract:
        --top;
        // Adding the negated operand gives subtraction the same noise removal as addition.
        top[-1] = sumWithoutNoise(top[-1], -top[0]);
        break;
      case OpCode::multiply:
        --top;
        top[-1] = top[-1] * top[0];
        break;
      case OpCode::divide:
      case OpCode::power:
      case OpCode::angle:
      case OpCode::bitAnd:
      case OpCode::bitOr:
      case OpCode::bitXor:
      case OpCode::bitXnor:
      case OpCode::bitNand:
        --top;
        top[-1] = binary(instruction.code, top[-1], top[0], angleMode_);
        break;
      case OpCode::requireReal:
        // Only inspects the arguments and leaves them on the stack for the call that uses them.
        for (Value* argument = top - instruction.count; argument != top; ++argument) {
          if (!isRealValue(*argument)) fail(program, instruction.operand);
        }
        break;
      case OpCode::callBuiltin: {
        Value* arguments = top - instruction.count;
        double result;
        if constexpr (std::is_same_v<Value, double>) {
          result = callBuiltin(static_cast<BuiltinId>(instruction.operand),
                               std::span<const double>(arguments, instruction.count), context);
        } else {
          result = callBuiltin(static_cast<BuiltinId>(instruction.operand),
                               realPartsOf(std::span<const Complex>(arguments, instruction.count)),
                               context);
        }
        top = arguments;
        *top++ = fromReal<Value>(result);
        break;
      }
      case OpCode::callComplexBuiltin:
        if constexpr (std::is_same_v<Value, Complex>) {
          Value* arguments = top - instruction.count;
          const std::span<const Complex> values(arguments, instruction.count);
          const auto value =
              complexBuiltinValue(static_cast<ComplexBuiltin>(instruction.target), values);
          // With no complex value the call falls back to the real builtin on the real parts;
          // `target` holds the complex id and `operand` the real one.
          if (value) {
            top = arguments;
            *top++ = *value;
          } else {
            const std::vector<double> realParts = realPartsOf(values);
            top = arguments;
            *top++ = fromReal<Value>(
                callBuiltin(static_cast<BuiltinId>(instruction.operand), realParts, context));
          }
        }
        break;
      case OpCode::checkUserDepth:
        if (callDepth >= kMaxUserCallDepth) fail(program, instruction.operand + 1);
        break;
      case OpCode::callUserFunction: {
        if (instruction.count != 1) fail(program, instruction.operand);
        if (callDepth >= kMaxUserCallDepth) fail(program, instruction.operand + 1);
        top[-1] =
            fromReal<Value>(callUserFunction(program, instruction, realPartOf(top[-1]), callDepth));
        break;
      }
      case OpCode::conjugate:
      case OpCode::realPart:
      case OpCode::imaginaryPart:
      case OpCode::modulus:
      case OpCode::argument:
        if constexpr (std::is_same_v<Value, Complex>) {
          top[-1] = complexFunction(instruction.code, top[-1], angleMode_);
        }
        break;
      // Replaces the two bounds by the finished sum or product, at once if there are no terms. In
      // this instruction `count` is the index of the first of three messages, not a number of
      // arguments.
      case OpCode::loopStart: {
        top -= 2;
        if (!isRealValue(top[0]) || !isRealValue(top[1])) fail(program, instruction.count + 2);
        const double lower = realPartOf(top[0]);
        const double upper = realPartOf(top[1]);
        // An infinite bound equals its own rounding and passes here, so the span check has to deal
        // with it.
        if (lower != std::round(lower) || upper != std::round(upper)) {
          fail(program, instruction.count);
        }
        // Written so that NaN spans (from infinite bounds) fail too.
        if (!(upper - lower <= kMaxLoopSpan)) fail(program, instruction.count + 1);
        const Value identity = fromReal<Value>(instruction.product ? 1 : 0);
        // Both bounds are included: 1 to 3 has span 2 and 3 terms. An upper bound below the lower
        // gives no terms, leaving 0 for a sum and 1 for a product.
        const std::int64_t count = upper < lower ? 0 : static_cast<std::int64_t>(upper - lower) + 1;
        if (count == 0) {
          *top++ = identity;
          // Lands on the loop's last instruction, and the ++ip of the for statement then steps
          // past it.
          ip += instruction.target;
          break;
        }
        loops[loopCount++] = {.accumulator = identity,
                              .lower = lower,
                              .index = 0,
                              .count = count,
                              .bodyStart = ip + 1,
                              .stepsPerTerm = static_cast<std::uint64_t>(instruction.target),
                              .slot = instruction.operand,
                              .saved = environment_.save(instruction.operand),
                              .product = instruction.product};
        environment_.set(instruction.operand, lower);
        break;
      }
      case OpCode::loopNext: {
        LoopState<Value>& loop = loops[loopCount - 1];
        const Value term = *--top;
        loop.accumulator =
            loop.product ? loop.accumulator * term : sumWithoutNoise(loop.accumulator, term);
        if (++loop.index < loop.count) {
          // The first term was counted with the size of the program, so only repeats add steps: 4
          // instructions per term over 10 terms add 36.
          addSteps(loop.stepsPerTerm);
          // Adding the index to `lower`, rather than 1 to the last value, keeps large bounds
          // moving, since from 2^53 on adding 1 can leave a double unchanged.
          environment_.set(loop.slot, loop.lower + static_cast<double>(loop.index));
          // One before the body, because the ++ip of the for statement still follows.
          ip = loop.bodyStart - 1;
          break;
        }
        environment_.restore(loop.slot, loop.saved);
        *top++ = loop.accumulator;
        --loopCount;
        break;
      }
      // Raises an error placed in the code only when control gets there; fail does not return, so
      // nothing follows it.
      case OpCode::fail:
        fail(program, instruction.operand);
    }
  }
  return stack[0];
}

}  // namespace numeryx
