#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "angle_mode.h"

namespace numeryx {

class RandomSource;

// Read access to the variables of the running evaluation (including loop variables of an
// enclosing sum), by lower-cased name.
class VariableReader {
 public:
  virtual std::optional<double> read(std::u16string_view name) const = 0;

 protected:
  ~VariableReader() = default;
};

struct CallContext {
  AngleMode angleMode;
  RandomSource& random;
  const VariableReader& variables;
};

// Index of a built-in function in the library's table.
using BuiltinId = std::uint16_t;

// The built-in with this lower-cased name, if there is one.
std::optional<BuiltinId> findBuiltin(std::u16string_view lowerCaseName);

// The names of the built-ins, lower case.
std::vector<std::u16string_view> builtinNames();

// Calls the built-in that findBuiltin returned `id` for, with its evaluated arguments. Checks the
// argument count before the domain and throws EvalError with the calculator's message; failures
// of the statistics module arrive as EvalError with the same text. Values that only become NaN or
// infinite are returned, for the caller's check of the whole line.
double callBuiltin(BuiltinId id, std::span<const double> args, const CallContext& context);

}  // namespace numeryx
