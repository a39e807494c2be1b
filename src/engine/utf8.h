#pragma once

#include <string>
#include <string_view>

namespace numeryx {

// Conversions at the edges of the program (files, command line, JSON). Malformed input, such as
// a lone surrogate or an invalid byte sequence, becomes U+FFFD.
std::string toUtf8(std::u16string_view text);
std::u16string fromUtf8(std::string_view text);

}  // namespace numeryx
