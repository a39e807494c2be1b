#pragma once

#include <optional>
#include <string_view>

namespace numeryx {

// A piece of the line that the cursor passes in one step and that delete takes whole: a
// function's opening ("sin(", "sin⁻¹(", "logBASE(", "√(", "ⁿ√(", "Σ("), a multi-letter name
// ("ans", "nCr", "rand") or a physical constant (its mark and symbol).
struct CursorUnit {
  int start = 0;
  int end = 0;
};

// The longest unit that p lies strictly inside, if any.
std::optional<CursorUnit> unitAround(std::u16string_view text, int p);
// The longest unit that ends exactly at p, if any.
std::optional<CursorUnit> unitEndingAt(std::u16string_view text, int p);

}  // namespace numeryx
