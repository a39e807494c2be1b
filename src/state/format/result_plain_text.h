#pragma once

#include <string>
#include <string_view>

namespace numeryx {

// A result in the input-line encoding as a line of plain text another program can read:
// frac(7,12) becomes 7/12, mfrac(3,1,2) 3 1/2, 2√(2) 2√2, frac(π,2) π/2, frac(1+√(5),2)
// (1+√5)/2, abs(x) |x|. Parts that are more than one term keep their parentheses.
std::u16string resultPlainText(std::u16string_view result);

}  // namespace numeryx
