/*
 * Turns a double into whole-number text in hex, binary or octal, and decides from the input line
 * which base a result should take. A value is rounded, spelled out as a string of binary digits
 * and then cut into groups of four, one or three bits. A negative value is first reduced to its
 * 32-bit two's complement, while a positive one keeps its full length.
 */
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "state/format/failed_result.h"
#include "state/format/number_format.h"
#include "state/text/text_concat.h"

namespace numeryx {
namespace {

constexpr double kTwoTo53 = 9007199254740992.0;
constexpr std::uint64_t kLow32 = 0xFFFFFFFFu;

// The binary digits of a whole double >= 0, exact also beyond 64 bits.
std::string binaryDigits(double whole) {
  // A whole double below 2^53 fits the integer exactly. The larger ones come back here once with
  // their 53-bit mantissa.
  if (whole < kTwoTo53) {
    auto n = static_cast<std::uint64_t>(whole);
    std::string bits;
    // The loop body runs once even for 0, which gives "0" and not an empty string.
    do {
      bits.insert(bits.begin(), static_cast<char>('0' + (n & 1)));
      n >>= 1;
    } while (n != 0);
    return bits;
  }
  // 2^60 splits into 0.5 and exponent 61: the mantissa 2^52 gives 53 digits, and 8 zeros bring
  // them to 61.
  int exponent = 0;
  const double fraction = std::frexp(whole, &exponent);
  std::string bits = binaryDigits(std::ldexp(fraction, 53));
  bits.append(exponent - 53, '0');
  return bits;
}

// The low 32 bits of -magnitude in two's complement, for a whole magnitude > 0.
std::uint64_t negatedLow32(double magnitude) {
  std::uint64_t low = 0;
  if (magnitude < kTwoTo53) {
    low = static_cast<std::uint64_t>(magnitude) & kLow32;
  } else {
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = exponent - 53;
    // From a shift of 32 on, the low 32 bits are all zero. Below that, masking first keeps the
    // shifted value within 64 bits.
    low = shift >= 32 ? 0 : ((mantissa & kLow32) << shift) & kLow32;
  }
  // For 1 this gives 0xFFFFFFFF. When low is 0 the sum is 2^32, which the last mask turns back
  // into 0.
  return (kLow32 + 1 - low) & kLow32;
}

std::u16string groupedDigits(const std::string& bits, int bitsPerDigit) {
  static constexpr std::string_view kDigits = "0123456789ABCDEF";
  // Zeros on the left complete the first group: 5 bits in groups of 4 need 3, and 8 bits need
  // none.
  const std::size_t padding = (bitsPerDigit - bits.size() % bitsPerDigit) % bitsPerDigit;
  const std::string padded = std::string(padding, '0') + bits;
  std::u16string out;
  for (std::size_t i = 0; i < padded.size(); i += bitsPerDigit) {
    int value = 0;
    for (int j = 0; j < bitsPerDigit; ++j) value = value * 2 + (padded[i + j] - '0');
    // Leading zero digits are dropped, but the last digit stays, so that zero reads "0".
    if (!out.empty() || value != 0 || i + bitsPerDigit == padded.size()) {
      out += static_cast<char16_t>(kDigits[value]);
    }
  }
  return out;
}

}  // namespace

std::u16string formatBaseN(NumberBase format, double x, const FormatOptions& options) {
  if (format == NumberBase::dec) return formatNumber(x, options);
  if (!std::isfinite(x)) return std::u16string(kFailedResult);
  // Halves round away from zero. A value such as -0.4 becomes -0.0, which is not below 0 and so
  // prints as plain 0.
  const double whole = std::round(x);
  std::string bits;
  if (whole < 0) {
    const std::uint64_t low = negatedLow32(-whole);
    bits = binaryDigits(static_cast<double>(low));
  } else {
    bits = binaryDigits(whole);
  }
  switch (format) {
    case NumberBase::hex:
      return concat({groupedDigits(bits, 4), u"h"});
    case NumberBase::bin:
      return concat({groupedDigits(bits, 1), u"b"});
    default:
      return concat({groupedDigits(bits, 3), u"o"});
  }
}

std::optional<NumberBase> detectBaseNResultFormat(std::u16string_view input,
                                                  NumberBase numberBase) {
  static constexpr std::array<std::pair<std::u16string_view, NumberBase>, 4> kMarkers{{
      {u"►Hex", NumberBase::hex},
      {u"►Bin", NumberBase::bin},
      {u"►Oct", NumberBase::oct},
      {u"►Dec", NumberBase::dec},
  }};
  // With several markers in the input the order of this table decides, not their position in the
  // line.
  for (const auto& [marker, base] : kMarkers) {
    if (input.find(marker) != std::u16string_view::npos) return base;
  }
  static constexpr std::array<std::u16string_view, 7> kBitLogic{
      u" and ", u" or ", u" xor ", u" xnor ", u" nand ", u"not(", u"2's("};
  for (std::u16string_view word : kBitLogic) {
    if (input.find(word) != std::u16string_view::npos) return numberBase;
  }
  return std::nullopt;
}

}  // namespace numeryx
