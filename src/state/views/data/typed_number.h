#pragma once

#include <optional>
#include <string_view>

namespace numeryx {

// A number written as a list takes it from a paste ("-2.5E3", ".5", "3."); none for a text that
// is no number ("2E", "-").
std::optional<double> parseTypedNumber(std::u16string_view text);

}  // namespace numeryx
