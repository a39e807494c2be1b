#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "complex.h"

namespace numeryx {

// Built-in functions that have complex values where their real counterparts have none: square
// root, logarithms and even roots of negative numbers, and all of them for complex arguments.
enum class ComplexBuiltin : std::uint8_t { sqrt, ln, log, nthroot };

// The complex built-in for a lower-cased name called with this many arguments, if there is one.
std::optional<ComplexBuiltin> findComplexBuiltin(std::u16string_view lowerCaseName,
                                                 int argumentCount);

// The principal value, or none where the arguments are real and the real function has a value
// (then the real function computes it, with its exact whole-number results). Throws EvalError
// ("Definitionsbereich") at a logarithm of 0 or to a base of 0 or 1.
std::optional<Complex> complexBuiltinValue(ComplexBuiltin function, std::span<const Complex> args);

}  // namespace numeryx
