/*
 * Compiles a token list to stack-machine code in a single pass, with no tree in between. Each
 * grammar level has the next tighter one emit its operands and then emits its own operator, so the
 * code comes out in postfix order. Along the way a running count of values on the stack yields the
 * peak depth stored in the program. Calls are the intricate part: their arguments are compiled
 * before the call is judged, so a mark taken at the start lets the code be dropped again or
 * replaced by a failure.
 */
#include "compiler.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>

#include "calc_error.h"
#include "complex_builtins.h"
#include "constants.h"
#include "function_library.h"
#include "text_case.h"

namespace numeryx {
namespace {

// The limit on sign levels open at once: 1000 are accepted, the next one throws. Each "(" and each
// sign costs one level.
constexpr int kMaxNesting = 1000;
constexpr double kPi = 3.141592653589793;
constexpr double kEuler = 2.718281828459045;

// bitwiseOps() uses the position of a word here as the index into kBitOps, so both arrays must
// keep the same order.
constexpr std::array<std::u16string_view, 5> kBitWords = {u"and", u"or", u"xor", u"xnor", u"nand"};
constexpr std::array<OpCode, 5> kBitOps = {OpCode::bitAnd, OpCode::bitOr, OpCode::bitXor,
                                           OpCode::bitXnor, OpCode::bitNand};

// The list holds in both modes: without options_.complex, i compiles to a variable load and is
// still not reported as free.
constexpr std::array<std::u16string_view, 5> kNeverFree = {u"pi", u"e", u"i", u"rand", u"ans"};

// Aliases share one messageName, so conjugate(1,2) is reported under the name conj.
struct ComplexFunction {
  std::u16string_view name;
  std::u16string_view messageName;
  OpCode code;
};
constexpr std::array<ComplexFunction, 7> kComplexFunctions = {{
    {u"conj", u"conj", OpCode::conjugate},
    {u"conjugate", u"conj", OpCode::conjugate},
    {u"real", u"real", OpCode::realPart},
    {u"imag", u"imag", OpCode::imaginaryPart},
    {u"imaginary", u"imag", OpCode::imaginaryPart},
    {u"abs", u"abs", OpCode::modulus},
    {u"angle", u"angle", OpCode::argument},
}};

// The number a token spells; decimal texts beyond the double range become ∞ or 0.
double parseNumber(std::u16string_view text) {
  std::string ascii(text.begin(), text.end());
  double value = 0;
  const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  // from_chars reports overflow and underflow with the same error and leaves value untouched, so
  // the digits below have to tell which of the two it was.
  if (error != std::errc::result_out_of_range) return value;
  const std::size_t exponentMark = ascii.find_first_of("eE");
  const std::string mantissa = ascii.substr(0, exponentMark);
  const long exponent =
      exponentMark == std::string::npos ? 0 : std::stol(ascii.substr(exponentMark + 1));
  // A mantissa without a point ends where its point would be: find gives npos and min turns that
  // into the length.
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t firstDigit = mantissa.find_first_of("123456789");
  // The decimal position of the leading digit: 0 for 1..9, negative below 1.
  const long leading = firstDigit < point
                           ? static_cast<long>(point - firstDigit) - 1
                           : static_cast<long>(point) - static_cast<long>(firstDigit);
  // 0.001e400 has its point at 1 and its first digit at 4, so leading is -3, the sum is 397 and
  // the result ∞. 12e-400 has leading 1, the sum is -399 and the result 0.
  return leading + exponent >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

// Serves one line only, since run() moves the program out. The token list must finish with an end
// token, and it has to outlive the compiler, as do the environment and the user functions, which
// are held by reference.
class Compiler {
 public:
  Compiler(std::span<const Token> tokens, CompileOptions options, Environment& environment,
           std::span<const UserFunctionRef> userFunctions,
           std::vector<std::u16string>* freeVariables)
      : tokens_(tokens),
        options_(options),
        environment_(environment),
        userFunctions_(userFunctions),
        freeVariables_(freeVariables) {}

  CompiledLine run() {
    // Leftover tokens are no error here: for "2 3" the code covers the 2 and consumedAllTokens is
    // false, which leaves the decision to the caller.
    bitwiseOps();
    program_.maxStackDepth = maxDepth_;
    return {std::move(program_), peek().kind == TokenKind::end};
  }

 private:
  // The state to return to when code emitted since a point must be dropped.
  struct Mark {
    std::size_t code;
    int depth;
    // dropCodeSince() does not restore this; call() does so itself when a name turns out to be a
    // loop variable.
    std::size_t freeVariables;
  };

  const Token& peek() const { return tokens_[position_]; }
  const Token& consume() {
    const Token& token = tokens_[position_];
    // The end token is not stepped over, so peek() stays within the list however often the end is
    // consumed.
    if (token.kind != TokenKind::end) ++position_;
    return token;
  }
  bool peekOp(char16_t op) const {
    return peek().kind == TokenKind::op && peek().text.front() == op;
  }

  Mark mark() const {
    return {program_.code.size(), depth_, freeVariables_ ? freeVariables_->size() : 0};
  }

  // stackEffect is the net change in the number of values on the stack. The clamp to 0 keeps a
  // negative depth from becoming a huge unsigned maximum.
  void emit(Instruction instruction, int stackEffect) {
    program_.code.push_back(instruction);
    depth_ += stackEffect;
    maxDepth_ = std::max(maxDepth_, static_cast<std::size_t>(std::max(depth_, 0)));
  }
  void emit(OpCode code, int stackEffect) { emit(Instruction{.code = code}, stackEffect); }

  std::int32_t addText(std::u16string text) {
    program_.texts.push_back(std::move(text));
    return static_cast<std::int32_t>(program_.texts.size() - 1);
  }

  // Messages added back to back get consecutive indices. Callers with several messages rely on
  // this and store only the first index in the instruction.
  std::int32_t addMessage(MessageId id, std::u16string_view first,
                          std::u16string_view second = {}) {
    program_.messages.push_back({id, std::u16string(first), std::u16string(second)});
    return static_cast<std::int32_t>(program_.messages.size() - 1);
  }

  void dropCodeSince(const Mark& start) {
    // Texts, messages and the peak depth stay as they are: unused entries do no harm, whereas
    // removing them is not needed for the remaining indices to hold.
    program_.code.resize(start.code);
    depth_ = start.depth;
  }

  // Replaces the code of a call emitted since `start` by one failure: the call fails as soon
  // as it is reached, before any of its arguments is evaluated.
  void failAt(const Mark& start, std::int32_t message) {
    dropCodeSince(start);
    // The failure counts as the one value the call would have left, so the depth stays right for
    // the code around it.
    emit(Instruction{.code = OpCode::fail, .operand = message}, 1);
  }

  void bitwiseOps() {
    addSub();
    // The lexer delivers the bit words as identifiers. They share one level and group from the
    // left: 1 or 2 and 4 is (1 or 2) and 4, which is 0. Another identifier ends the loop and is
    // left to the caller.
    while (peek().kind == TokenKind::ident) {
      const std::u16string word = toLowerCase(peek().text);
      const auto it = std::find(kBitWords.begin(), kBitWords.end(), word);
      if (it == kBitWords.end()) break;
      consume();
      addSub();
      emit(kBitOps[it - kBitWords.begin()], -1);
    }
  }

  void addSub() {
    mulDiv();
    // Emitting inside the loop groups from the left: 8-3-2 becomes 8 3 - 2 -, which is 3.
    while (peekOp(u'+') || peekOp(u'-')) {
      const char16_t op = consume().text.front();
      mulDiv();
      emit(op == u'+' ? OpCode::add : OpCode::subtract, -1);
    }
  }

  void mulDiv() {
    unary();
    // The angle sign shares the level of * and /, so 2*3∠90 is (2*3)∠90. The right operand is
    // parsed by unary(), which allows 2*-3.
    while (peekOp(u'*') || peekOp(u'/') || peekOp(u'\u2220')) {
      const char16_t op = consume().text.front();
      unary();
      emit(op == u'*' ? OpCode::multiply : op == u'/' ? OpCode::divide : OpCode::angle, -1);
    }
  }

  // Every nesting (parentheses, calls, signs, exponents) passes through the sign levels, so
  // they alone guard the stack.
  class NestingGuard {
   public:
    explicit NestingGuard(int& nesting) : nesting_(nesting) {
      // If this throws, the destructor does not run and the count stays raised, which is harmless
      // because the exception ends the whole compilation.
      if (++nesting_ > kMaxNesting) throw EvalError(MessageId::nestingTooDeep);
    }
    ~NestingGuard() { --nesting_; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

   private:
    int& nesting_;
  };

  void unary() { signedOperand(&Compiler::power); }
  // An exponent of the one-line mode: signs, but no further "^".
  void unaryNoPow() { signedOperand(&Compiler::postfix); }

  // The sign is emitted after its operand, and for unary() that operand includes the power, so
  // -2^2 is -4. A run of signs recurses, one nesting level each; a plus emits nothing.
  void signedOperand(void (Compiler::*operand)()) {
    NestingGuard guard(nesting_);
    if (peekOp(u'+') || peekOp(u'-')) {
      const bool negative = consume().text.front() == u'-';
      signedOperand(operand);
      if (negative) emit(OpCode::negate, 0);
      return;
    }
    (this->*operand)();
  }

  void power() {
    postfix();
    // Classic mode loops over exponents that cannot contain a "^" of their own: 2^3^2 is (2^3)^2 =
    // 64. Otherwise the exponent is parsed by unary(), which comes back here, so 2^3^2 is 2^(3^2)
    // = 512. A sign follows suit: 2^-1^2 is 0.25 in classic mode and 0.5 otherwise.
    if (options_.classic) {
      while (peekOp(u'^')) {
        consume();
        unaryNoPow();
        emit(OpCode::power, -1);
      }
    } else if (peekOp(u'^')) {
      consume();
      unary();
      emit(OpCode::power, -1);
    }
  }

  // "!" and "%" bind tighter than "^" and apply in the order written: 3!% is 6%, 10%^2 is 0.01.
  void postfix() {
    atom();
    while (true) {
      if (peek().kind == TokenKind::factorial) {
        emit(OpCode::factorial, 0);
      } else if (peek().kind == TokenKind::percent) {
        // Dividing by 100 rounds once; multiplying by 0.01 would make 57% 0.5700000000000001.
        emit(Instruction{.code = OpCode::pushNumber, .number = 100}, 1);
        emit(OpCode::divide, -1);
      } else {
        return;
      }
      consume();
    }
  }

  void expect(TokenKind kind) {
    if (peek().kind != kind) throw EvalError(MessageId::expectedClosingParenthesis);
    consume();
  }

  void atom() {
    const Token& token = consume();
    switch (token.kind) {
      case TokenKind::number:
        // The spelling travels along with the value: operand is the index of the token text, and
        // count holds the NumberSource instead of a number of arguments.
        emit(Instruction{.code = OpCode::pushNumber,
                         .count = static_cast<std::uint16_t>(NumberSource::literal),
                         .operand = addText(std::u16string(token.text)),
                         .number = parseNumber(token.text)},
             1);
        return;
      case TokenKind::lparen:
        // Parentheses restart at the loosest level and emit nothing themselves.
        bitwiseOps();
        expect(TokenKind::rparen);
        return;
      case TokenKind::ident:
        // A name directly before "(" is a call even if a variable has that name, so x(2) is not a
        // product.
        if (peek().kind == TokenKind::lparen) {
          call(token.text);
        } else {
          variable(token.text);
        }
        return;
      default:
        // The end token lands here too, so an empty line and "2+" are both syntax errors.
        throw EvalError(MessageId::syntax);
    }
  }

  void variable(std::u16string_view name) {
    // This is the index the next instruction will get; bareVariableSince() compares it, so it must
    // be taken before anything is emitted.
    lastVariableCode_ = program_.code.size();
    const std::u16string lower = toLowerCase(name);
    lastVariableName_ = lower;
    noteFreeVariable(name, lower);
    // Constants are looked up as spelled, because g and G are different ones. The other names
    // ignore case, so X and x share one slot.
    if (const auto constant = lookupConstant(name)) {
      emitNumber(*constant, NumberSource::measured);
    } else if (lower == u"pi") {
      emitNumber(kPi, NumberSource::pi);
    } else if (lower == u"e") {
      emitNumber(kEuler, NumberSource::measured);
    } else if (lower == u"i" && options_.complex) {
      emit(OpCode::pushImaginaryUnit, 1);
    } else if (lower == u"rand") {
      emit(OpCode::pushRandom, 1);
    } else {
      emit(Instruction{.code = OpCode::loadVariable, .operand = environment_.slotOf(lower)}, 1);
    }
  }

  void emitNumber(double number, NumberSource source) {
    emit(Instruction{.code = OpCode::pushNumber,
                     .count = static_cast<std::uint16_t>(source),
                     .number = number},
         1);
  }

  void noteFreeVariable(std::u16string_view name, const std::u16string& lower) {
    if (!freeVariables_ || lookupConstant(name)) return;
    if (std::find(kNeverFree.begin(), kNeverFree.end(), lower) != kNeverFree.end()) return;
    // Inside a sum or product its loop variable is defined by the line itself and therefore not
    // free.
    if (std::find(boundNames_.begin(), boundNames_.end(), lower) != boundNames_.end()) return;
    if (std::find(freeVariables_->begin(), freeVariables_->end(), lower) != freeVariables_->end()) {
      return;
    }
    freeVariables_->push_back(lower);
  }

  // The loop variable name, if the code since `start` is nothing but one name.
  std::optional<std::u16string> bareVariableSince(const Mark& start) const {
    // This compares code positions, not tokens, so (k) and +k also pass as a bare name, while -k
    // and k+1 emit more than one instruction and do not.
    if (program_.code.size() == start.code + 1 && lastVariableCode_ == start.code) {
      return lastVariableName_;
    }
    return std::nullopt;
  }

  const UserFunctionRef* findUserFunction(std::u16string_view lower) const {
    const auto it =
        std::find_if(userFunctions_.begin(), userFunctions_.end(),
                     [lower](const UserFunctionRef& f) { return f.lowerCaseName == lower; });
    // The result points into userFunctions_, which emitUserCall() needs to work out the index.
    // With duplicate names the first one wins.
    return it == userFunctions_.end() ? nullptr : &*it;
  }

  const ComplexFunction* findComplexFunction(std::u16string_view lower) const {
    // Outside complex mode these names are not special, and call() goes on to look them up as
    // ordinary built-ins.
    if (!options_.complex) return nullptr;
    const auto it = std::find_if(kComplexFunctions.begin(), kComplexFunctions.end(),
                                 [lower](const ComplexFunction& f) { return f.name == lower; });
    return it == kComplexFunctions.end() ? nullptr : &*it;
  }

  // Resolves a name in a fixed order: complex parts, the user's functions, sum and prod, complex
  // built-ins, real built-ins, and finally a failure for an unknown name. A user function thus
  // hides a built-in of the same name, but in complex mode not conj, abs and the like. Arguments
  // are parsed whatever the name is, so a syntax error in them is thrown even for an unknown
  // function.
  void call(std::u16string_view name) {
    consume();  // "("
    const std::u16string lower = toLowerCase(name);
    const Mark start = mark();
    const UserFunctionRef* userFunction = findUserFunction(lower);
    const ComplexFunction* complexFunction = findComplexFunction(lower);
    const bool realUserCall = userFunction && !options_.complex;
    const bool namedLikeLoop = lower == u"sum" || lower == u"prod";
    const bool loop = !complexFunction && !userFunction && namedLikeLoop;

    std::int32_t userMessages = 0;
    if (userFunction) {
      // The user-call instructions carry only the index of the first of these four messages, so
      // their order is fixed. They are added before any argument is compiled, since a nested call
      // would put its own messages in between.
      userMessages = addMessage(MessageId::expectsOneArgument, name);
      addMessage(MessageId::recursionTooDeep, name);
      addMessage(MessageId::functionUndefined, name);
      addMessage(MessageId::syntaxErrorIn, name);
    }
    if (realUserCall) {
      // Placed ahead of the argument code, so it runs before the arguments are evaluated. The mark
      // was taken earlier, so failAt() drops it as well.
      emit(Instruction{.code = OpCode::checkUserDepth, .operand = userMessages}, 0);
    }

    int argumentCount = 0;
    std::optional<std::u16string> loopVariable;
    std::optional<std::size_t> loopStartIndex;
    bool boundLoopVariable = false;
    if (peek().kind != TokenKind::rparen) {
      while (true) {
        const Mark argumentStart = mark();
        // Both bounds are on the stack now and the body comes next, so the loop has to start here.
        // sum(k,1,3,k^2) becomes push 1, push 3, loopStart, the code of k^2, loopNext.
        if (loop && argumentCount == 3 && loopVariable) {
          loopStartIndex = program_.code.size();
          emitLoopStart(lower, name, *loopVariable);
        }
        bitwiseOps();
        if (namedLikeLoop && argumentCount == 0) {
          // Whether the first argument is a mere name shows only once it has been compiled, so its
          // code is emitted first and then taken back.
          loopVariable = bareVariableSince(argumentStart);
          // The loop variable is a name to bind, not a value to compute.
          if (loopVariable) dropCodeSince(argumentStart);
          if (loopVariable && freeVariables_) {
            // Compiling the name may just have listed it as free, which this undoes. In
            // k+sum(k,1,3,k) the outer k was listed before the mark and stays.
            freeVariables_->resize(argumentStart.freeVariables);
            boundNames_.push_back(*loopVariable);
            boundLoopVariable = true;
          }
        }
        ++argumentCount;
        if (peek().kind != TokenKind::comma) break;
        consume();
      }
    }
    expect(TokenKind::rparen);
    // Names are bound as a stack, so a nested loop over the same name removes only its own entry.
    if (boundLoopVariable) boundNames_.pop_back();

    if (complexFunction) {
      if (argumentCount != 1) {
        return failAt(start,
                      addMessage(MessageId::expectsOneArgument, complexFunction->messageName));
      }
      return emit(complexFunction->code, 0);
    }
    if (userFunction) return emitUserCall(start, name, *userFunction, argumentCount, userMessages);
    if (loop) return finishLoop(start, lower, loopVariable, loopStartIndex, argumentCount);
    const auto complexBuiltin =
        options_.complex ? findComplexBuiltin(lower, argumentCount) : std::nullopt;
    if (complexBuiltin) {
      // The index of the real built-in goes along because complexBuiltinValue() gives no value
      // where the real function has one. Every name findComplexBuiltin() knows must therefore be a
      // real built-in too.
      return emit(Instruction{.code = OpCode::callComplexBuiltin,
                              .count = static_cast<std::uint16_t>(argumentCount),
                              .operand = *findBuiltin(lower),
                              .target = static_cast<std::int32_t>(*complexBuiltin)},
                  1 - argumentCount);
    }
    emitRealOnlyCheck(name, argumentCount);
    if (const auto builtin = findBuiltin(lower)) {
      return emit(Instruction{.code = OpCode::callBuiltin,
                              .count = static_cast<std::uint16_t>(argumentCount),
                              .operand = *builtin},
                  1 - argumentCount);
    }
    // Unlike failAt(), this keeps the argument code, so in foo(1/0) the argument is evaluated
    // before the unknown name is reported.
    emit(Instruction{.code = OpCode::fail, .operand = addMessage(MessageId::unknownFunction, name)},
         1 - argumentCount);
  }

  void emitRealOnlyCheck(std::u16string_view name, int argumentCount) {
    if (!options_.complex) return;
    emit(Instruction{.code = OpCode::requireReal,
                     .count = static_cast<std::uint16_t>(argumentCount),
                     .operand = addMessage(MessageId::complexArgumentsUnsupported, name)},
         0);
  }

  void emitUserCall(const Mark& start, std::u16string_view name, const UserFunctionRef& function,
                    int argumentCount, std::int32_t messages) {
    // With real numbers a wrong count fails before the arguments are evaluated; messages is the
    // index of expectsOneArgument, so it serves the failure directly. In complex mode the count
    // travels in the instruction instead.
    if (!options_.complex && argumentCount != 1) {
      return failAt(start, messages);
    }
    emitRealOnlyCheck(name, argumentCount);
    emit(Instruction{.code = OpCode::callUserFunction,
                     .count = static_cast<std::uint16_t>(argumentCount),
                     .operand = messages,
                     .target = static_cast<std::int32_t>(&function - userFunctions_.data())},
         1 - argumentCount);
  }

  void emitLoopStart(std::u16string_view lower, std::u16string_view name,
                     const std::u16string& loopVariable) {
    const std::int32_t messages = addMessage(MessageId::loopBoundsNotWhole, lower);
    addMessage(MessageId::loopRangeTooLarge, lower);
    addMessage(MessageId::complexArgumentsUnsupported, name);
    // operand is taken by the slot of the loop variable, so count carries the index of the first
    // of the three messages. The two bounds leave the stack.
    emit(Instruction{.code = OpCode::loopStart,
                     .product = lower == u"prod",
                     .count = static_cast<std::uint16_t>(messages),
                     .operand = environment_.slotOf(loopVariable)},
         -2);
    // Counts the loops whose body is being compiled. A sum within a bound is finished before the
    // outer loop starts, so it does not add to the depth.
    ++loopDepth_;
    program_.maxLoopDepth = std::max(program_.maxLoopDepth, loopDepth_);
  }

  void finishLoop(const Mark& start, std::u16string_view lower,
                  const std::optional<std::u16string>& loopVariable,
                  std::optional<std::size_t> loopStartIndex, int argumentCount) {
    // A start is emitted as soon as a fourth argument begins, so a call with five arguments has
    // one to undo as well.
    if (loopStartIndex) --loopDepth_;
    if (argumentCount != 4) {
      return failAt(start, addMessage(MessageId::expectsArguments, lower, u"4"));
    }
    if (!loopVariable) {
      return failAt(start, addMessage(MessageId::loopVariableExpected, lower));
    }
    // Four arguments and a loop variable guarantee that the start was emitted. The target is the
    // distance to loopNext: with loopStart at 2 and a body of three instructions it is 4, and
    // loopNext sits at 6.
    program_.code[*loopStartIndex].target =
        static_cast<std::int32_t>(program_.code.size() - *loopStartIndex);
    emit(OpCode::loopNext, 0);
  }

  std::span<const Token> tokens_;
  CompileOptions options_;
  Environment& environment_;
  std::span<const UserFunctionRef> userFunctions_;
  // Null when the caller does not want the names. Names already in the list are not added again.
  std::vector<std::u16string>* freeVariables_;
  std::vector<std::u16string> boundNames_;
  Program program_;
  std::size_t position_ = 0;
  int nesting_ = 0;
  int depth_ = 0;
  std::size_t maxDepth_ = 0;
  std::size_t loopDepth_ = 0;
  // The start value matches no code position, so nothing counts as a bare name before the first
  // variable.
  std::size_t lastVariableCode_ = static_cast<std::size_t>(-1);
  std::u16string lastVariableName_;
};

}  // namespace

CompiledLine compile(std::span<const Token> tokens, CompileOptions options,
                     Environment& environment, std::span<const UserFunctionRef> userFunctions,
                     std::vector<std::u16string>* freeVariables) {
  return Compiler(tokens, options, environment, userFunctions, freeVariables).run();
}

std::vector<std::u16string_view> engineFunctionNames() {
  std::vector<std::u16string_view> names = builtinNames();
  for (const ComplexFunction& function : kComplexFunctions) {
    if (std::ranges::find(names, function.name) == names.end()) names.push_back(function.name);
  }
  // call() handles these two itself, and they are appended without a check for duplicates, so
  // builtinNames() must not contain them.
  names.insert(names.end(), {u"sum", u"prod"});
  return names;
}

}  // namespace numeryx
