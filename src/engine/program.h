#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/messages/message.h"

namespace numeryx {

// A parsed line as postfix code for a small stack machine. Operands come before their operator
// in the order the syntax tree would evaluate them (left before right, arguments in order), so
// running the code reproduces the tree walk, failures included, without recursing on the
// tree's depth.
enum class OpCode : std::uint8_t {
  pushNumber,         // number; count: its NumberSource, operand: a literal's text
  pushImaginaryUnit,  // complex code only
  pushRandom,
  loadVariable,  // operand: slot
  negate,
  factorial,
  add,
  subtract,
  multiply,
  divide,
  power,
  angle,  // r∠θ
  bitAnd,
  bitOr,
  bitXor,
  bitXnor,
  bitNand,
  requireReal,  // count: arguments on the stack; operand: message
  callBuiltin,  // count: arguments; operand: built-in id
  // complex code only; as callBuiltin, and target: the ComplexBuiltin that takes over where the
  // real built-in has no value
  callComplexBuiltin,
  // operand: first of the four messages of the call (arity, recursion, undefined, syntax)
  checkUserDepth,
  callUserFunction,  // count: arguments; target: function index; operand as above
  conjugate,
  realPart,
  imaginaryPart,
  modulus,
  argument,
  // Pops the bounds and starts a sum or product. operand: loop variable slot; count: first of
  // the three messages (bounds, range, complex bounds); target: distance to its loopNext;
  // product: multiply instead of add.
  loopStart,
  loopNext,
  fail,  // operand: message
};

// Where a pushed number comes from, for the exact track: a number the compiler adds (its double
// is the value), a literal of the line (texts[operand] spells it), π, or a value known only to
// the double's precision (e, the physical constants).
enum class NumberSource : std::uint16_t { exact, literal, pi, measured };

struct Instruction {
  OpCode code;
  bool product = false;
  std::uint16_t count = 0;
  std::int32_t operand = 0;
  std::int32_t target = 0;
  double number = 0;
};

struct Program {
  std::vector<Instruction> code;
  std::vector<Message> messages;      // the failures the code may report
  std::vector<std::u16string> texts;  // the literals' texts, for the exact track
  std::size_t maxStackDepth = 0;
  std::size_t maxLoopDepth = 0;
};

}  // namespace numeryx
