#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace numeryx {

// The pieces joined into one text with a single allocation. (Chains of operator+ on literals and
// temporaries also trip a false -Wrestrict of GCC 12 at -O3.)
inline std::u16string concat(std::initializer_list<std::u16string_view> pieces) {
  std::size_t size = 0;
  for (std::u16string_view piece : pieces) size += piece.size();
  std::u16string out;
  out.reserve(size);
  for (std::u16string_view piece : pieces) out += piece;
  return out;
}

}  // namespace numeryx
