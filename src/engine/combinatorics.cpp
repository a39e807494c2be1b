#include "combinatorics.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "calc_error.h"

namespace numeryx {
namespace {

using boost::multiprecision::cpp_int;

// Every double of 2^1024 and more is infinite.
constexpr unsigned kDoubleRangeBits = 1024;

void requireWholeCount(double x) {
  if (std::isnan(x) || x < 0 || x != std::round(x)) {
    throw EvalError(MessageId::factorialNeedsWholeNumber);
  }
}

[[noreturn]] void failTooLarge() { throw EvalError(MessageId::valueTooLarge); }

// A count only grows while it is built, so one beyond the double range will not come back.
void requireInRange(const cpp_int& count) {
  if (count != 0 && boost::multiprecision::msb(count) >= kDoubleRangeBits) failTooLarge();
}

cpp_int exactInteger(double whole) {
  int exponent = 0;
  const double mantissa = std::frexp(whole, &exponent);
  if (exponent <= 53) return static_cast<std::uint64_t>(whole);
  cpp_int value = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
  value <<= exponent - 53;
  return value;
}

// Rounds once, to the nearest double: the top 64 bits with a sticky bit for the rest leave the
// hardware conversion enough bits below the 53 it keeps.
double nearestDouble(const cpp_int& count) {
  if (count == 0) return 0;
  const unsigned bits = boost::multiprecision::msb(count) + 1;
  if (bits <= 64) return static_cast<double>(count.convert_to<std::uint64_t>());
  const unsigned shift = bits - 64;
  auto top = static_cast<cpp_int>(count >> shift).convert_to<std::uint64_t>();
  if (boost::multiprecision::lsb(count) < shift) top |= 1;
  const double value = std::ldexp(static_cast<double>(top), static_cast<int>(shift));
  if (std::isinf(value)) failTooLarge();
  return value;
}

// n and r of nCr and nPr as exact integers; none when r > n, where there is nothing to count.
std::optional<std::pair<cpp_int, cpp_int>> countOperands(double n, double r) {
  requireWholeCount(n);
  requireWholeCount(r);
  if (r > n) return std::nullopt;
  if (std::isinf(n)) failTooLarge();
  return std::pair{exactInteger(n), exactInteger(r)};
}

}  // namespace

double combinations(double n, double r) {
  const auto operands = countOperands(n, r);
  if (!operands) return 0;
  const auto& [total, chosen] = *operands;
  const cpp_int left = total - chosen;
  const cpp_int k = chosen < left ? chosen : left;
  // count = C(total - k + i, i) after step i, a whole number at every step. With k at most half
  // the total each step at least doubles it, so the range check ends the loop within about 1024
  // steps whatever k is.
  cpp_int count = 1;
  for (std::uint64_t i = 1; i <= k; ++i) {
    count *= total - k + i;
    count /= i;
    requireInRange(count);
  }
  return nearestDouble(count);
}

double permutations(double n, double r) {
  const auto operands = countOperands(n, r);
  if (!operands) return 0;
  const auto& [total, chosen] = *operands;
  // Every factor but a last 1 is at least 2, so the range check ends long loops early.
  cpp_int count = 1;
  for (std::uint64_t i = 0; i < chosen; ++i) {
    count *= total - i;
    requireInRange(count);
  }
  return nearestDouble(count);
}

}  // namespace numeryx
