#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "environment.h"
#include "lexer.h"
#include "program.h"

namespace numeryx {

struct UserFunctionRef {
  std::u16string_view lowerCaseName;
  std::u16string_view body;
};

struct CompileOptions {
  bool classic = false;  // "^" is left-associative in the one-line display mode
  bool complex = false;
};

struct CompiledLine {
  Program program;
  bool consumedAllTokens;
};

// Parses a token list (recursive descent, loosest to tightest: bit words, + -, * / ∠, signs,
// ^, the postfix ! and %, atoms) and emits its code. Syntax failures throw EvalError ("Syntax",
// "Erwarte )", "Ausdruck zu verschachtelt"); failures that the tree walk would only meet when it
// reaches a call (wrong argument counts and the like) become `fail` instructions at that place, so
// that whatever is evaluated before them still fails first.
//
// When `freeVariables` is given, the names the line reads and does not define itself are
// appended to it in order of first appearance.
CompiledLine compile(std::span<const Token> tokens, CompileOptions options,
                     Environment& environment, std::span<const UserFunctionRef> userFunctions,
                     std::vector<std::u16string>* freeVariables = nullptr);

// Every name that a call reaches as a function, lower case: the built-ins, the parts of a complex
// number and the sums and products. The user's functions are not among them.
std::vector<std::u16string_view> engineFunctionNames();

}  // namespace numeryx
