/*
 * Runs compiled code on a stack of exact numbers and gives up at the first step without an exact
 * result. mayBeExact first scans the instructions, so that hopeless lines build no numbers. The
 * main loop then computes each value from the top of the stack, charges it to the step budget, and
 * only then replaces the operands with it. Constants, operators and built-in calls are handed to
 * small dispatch functions that answer none for whatever they do not cover. Built-in ids are
 * resolved by name once and shared by all runs.
 */
#include "engine/exact/exact_run.h"

#include <vector>

#include "engine/exact/exact_counting.h"
#include "engine/exact/exact_powers.h"
#include "engine/exact/exact_trig.h"
#include "engine/function_library.h"

namespace numeryx {
namespace {

// The built-ins with an exact rule; none stands for every other one.
enum class ExactBuiltin { none, abs, sqrt, nthroot, fact, ncr, npr, sin, cos, tan };

// Ids are positions in the library's table, so they are looked up by name instead of being written
// down here.
struct BuiltinIds {
  std::optional<BuiltinId> abs = findBuiltin(u"abs");
  std::optional<BuiltinId> sqrt = findBuiltin(u"sqrt");
  std::optional<BuiltinId> nthroot = findBuiltin(u"nthroot");
  std::optional<BuiltinId> fact = findBuiltin(u"fact");
  std::optional<BuiltinId> ncr = findBuiltin(u"ncr");
  std::optional<BuiltinId> npr = findBuiltin(u"npr");
  std::optional<BuiltinId> sin = findBuiltin(u"sin");
  std::optional<BuiltinId> cos = findBuiltin(u"cos");
  std::optional<BuiltinId> tan = findBuiltin(u"tan");

  // A name the library did not find is an empty optional, which equals no id and so cannot match
  // by accident.
  ExactBuiltin of(BuiltinId id) const {
    const std::pair<const std::optional<BuiltinId>&, ExactBuiltin> table[] = {
        {abs, ExactBuiltin::abs},   {sqrt, ExactBuiltin::sqrt}, {nthroot, ExactBuiltin::nthroot},
        {fact, ExactBuiltin::fact}, {ncr, ExactBuiltin::ncr},   {npr, ExactBuiltin::npr},
        {sin, ExactBuiltin::sin},   {cos, ExactBuiltin::cos},   {tan, ExactBuiltin::tan},
    };
    for (const auto& [known, builtin] : table) {
      if (known == id) return builtin;
    }
    return ExactBuiltin::none;
  }
};

// Built on the first call and kept, so the name searches happen once.
const BuiltinIds& builtinIds() {
  static const BuiltinIds ids;
  return ids;
}

// Extra cost of a wide value, in whole 64-bit words of numerator and denominator together. Small
// numbers cost 0 and 2^200 costs 200 / 64 = 3.
std::uint64_t limbsOf(const ExactNumber& value) {
  constexpr unsigned kLimbBits = 64;
  const auto bits = [](const BigInteger& v) -> std::uint64_t { return v == 0 ? 0 : msb(abs(v)); };
  return (bits(numerator(value.factor)) + bits(denominator(value.factor))) / kLimbBits;
}

// Chooses by argument count before function, so args is never read past its end. A count that does
// not fit the function gives none.
std::optional<ExactNumber> callExact(ExactBuiltin builtin, std::span<const ExactNumber> args,
                                     AngleMode mode) {
  if (args.size() == 1) {
    switch (builtin) {
      case ExactBuiltin::abs:
        return exactMagnitude(args[0]);
      case ExactBuiltin::sqrt:
        return exactSquareRoot(args[0]);
      case ExactBuiltin::fact:
        return exactFactorial(args[0]);
      case ExactBuiltin::sin:
        return exactSine(args[0], mode);
      case ExactBuiltin::cos:
        return exactCosine(args[0], mode);
      case ExactBuiltin::tan:
        return exactTangent(args[0], mode);
      default:
        return std::nullopt;
    }
  }
  if (args.size() == 2) {
    switch (builtin) {
      case ExactBuiltin::nthroot:
        return exactNthRoot(args[0], args[1]);
      case ExactBuiltin::ncr:
        return exactCombinations(args[0], args[1]);
      case ExactBuiltin::npr:
        return exactPermutations(args[0], args[1]);
      default:
        return std::nullopt;
    }
  }
  return std::nullopt;
}

// For a pushed number the count field holds its NumberSource, not a count. A literal is read again
// from its source text, because its double may already be rounded: 0.1 becomes 1/10.
std::optional<ExactNumber> pushedNumber(const Program& program, const Instruction& instruction) {
  switch (static_cast<NumberSource>(instruction.count)) {
    case NumberSource::exact:
      return exactFromWholeDouble(instruction.number);
    case NumberSource::literal:
      return exactFromDecimalText(program.texts[instruction.operand]);
    case NumberSource::pi:
      return ExactNumber::piTimes(1);
    case NumberSource::measured:
      return std::nullopt;
  }
  return std::nullopt;
}

std::optional<ExactNumber> binary(OpCode code, const ExactNumber& a, const ExactNumber& b) {
  switch (code) {
    case OpCode::add:
      return exactSum(a, b);
    case OpCode::subtract:
      return exactDifference(a, b);
    case OpCode::multiply:
      return exactProduct(a, b);
    case OpCode::divide:
      return exactQuotient(a, b);
    case OpCode::power:
      return exactPower(a, b);
    default:
      return std::nullopt;
  }
}

// A look over the code before any exact number is built: most inexact lines show it in an
// instruction alone (ln, e, a sum), and they cost nothing further.
bool mayBeExact(const Program& program) {
  for (const Instruction& instruction : program.code) {
    switch (instruction.code) {
      case OpCode::pushNumber:
        if (static_cast<NumberSource>(instruction.count) == NumberSource::measured) return false;
        break;
      case OpCode::loadVariable:
      case OpCode::negate:
      case OpCode::factorial:
      case OpCode::add:
      case OpCode::subtract:
      case OpCode::multiply:
      case OpCode::divide:
      case OpCode::power:
        break;
      case OpCode::callBuiltin:
        // The operand is the built-in's id; one call without an exact rule settles the whole line.
        if (builtinIds().of(static_cast<BuiltinId>(instruction.operand)) == ExactBuiltin::none) {
          return false;
        }
        break;
      default:
        // This list goes with the switch in runExact: an opcode given an exact rule there must
        // also be let through here, or the run never starts.
        return false;
    }
  }
  return true;
}

}  // namespace

// Expects code whose double run succeeded, since operands are read from the stack without checking
// its depth. A step that leaves value empty ends the run with none.
std::optional<ExactNumber> runExact(const Program& program, const ExactRunContext& context) {
  if (!mayBeExact(program)) return std::nullopt;
  // Kept between runs so that a line allocates no stack of its own.
  thread_local std::vector<ExactNumber> stack;
  // A run that stopped early leaves its values behind.
  stack.clear();
  std::uint64_t steps = 0;
  for (const Instruction& instruction : program.code) {
    std::optional<ExactNumber> value;
    std::size_t operands = 0;
    switch (instruction.code) {
      case OpCode::pushNumber:
        value = pushedNumber(program, instruction);
        break;
      case OpCode::loadVariable:
        // ans is tested first, because its exact value may be a fraction or a root, while the
        // variable's double counts only when it holds a whole number. An absent variable leaves
        // value empty.
        if (context.ans && instruction.operand == context.ansSlot) {
          value = *context.ans;
        } else if (context.environment.present(instruction.operand)) {
          value = exactFromWholeDouble(context.environment.value(instruction.operand));
        }
        break;
      case OpCode::negate:
        operands = 1;
        // Operands are only read here; they come off the stack together after the switch.
        value = exactNegation(stack.back());
        break;
      case OpCode::factorial:
        operands = 1;
        value = exactFactorial(stack.back());
        break;
      case OpCode::add:
      case OpCode::subtract:
      case OpCode::multiply:
      case OpCode::divide:
      case OpCode::power:
        operands = 2;
        // The left operand was pushed first and lies deeper: for 7 - 2 the arguments are 7 and 2.
        value = binary(instruction.code, stack[stack.size() - 2], stack.back());
        break;
      case OpCode::callBuiltin: {
        operands = instruction.count;
        // The span points into the stack itself and keeps the order of pushing, so the stack must
        // not change until the call has returned.
        const std::span<const ExactNumber> args(stack.data() + stack.size() - operands, operands);
        value = callExact(builtinIds().of(static_cast<BuiltinId>(instruction.operand)), args,
                          context.angleMode);
        break;
      }
      default:
        return std::nullopt;
    }
    if (!value) return std::nullopt;
    // Charged by the size of the result: a small number costs 1 step, 2^200 costs 1 + 3 = 4.
    steps += 1 + limbsOf(*value);
    if (steps > context.stepBudget) return std::nullopt;
    // The operands go only now, once the result no longer needs them; value owns its own number.
    stack.resize(stack.size() - operands);
    stack.push_back(std::move(*value));
  }
  // A complete expression leaves exactly one value.
  if (stack.size() != 1) return std::nullopt;
  return std::move(stack.back());
}

}  // namespace numeryx
