#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace numeryx {

// A physical constant in SI units. The labels are shown in a monospace font: the symbol padded
// to four characters, then the description or the unit.
struct PhysConst {
  std::u16string_view symbol;
  std::u16string_view nameLabel;
  std::u16string_view unitLabel;
  double value;
};

// The constants in menu order.
extern const std::array<PhysConst, 20> kPhysConsts;

// The joiner that starts a constant token and keeps it apart from variable names ("e" is Euler's
// number, the token for "e" the elementary charge).
inline constexpr char16_t kConstTokenMark = u'\u200D';

// The value of a constant token (the mark followed by a symbol, matched case-sensitively).
std::optional<double> lookupConstant(std::u16string_view name);

std::u16string constToken(std::u16string_view symbol);

}  // namespace numeryx
