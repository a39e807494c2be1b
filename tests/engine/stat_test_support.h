#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calc_error.h"
#include "engine/stats/stat_types.h"

namespace numeryx::stat_test {

using Values = std::vector<double>;
using StatFunction = std::function<StatComputation(std::span<const double>, std::span<const double>,
                                                   std::span<const double>)>;

// The value of a key; fails the test when the key is missing.
inline double valueOf(const StatComputation& c, std::u16string_view key) {
  const auto value = c.values.find(key);
  EXPECT_TRUE(value.has_value()) << "missing key " << ::testing::PrintToString(std::u16string(key));
  return value.value_or(std::nan(""));
}

inline std::vector<std::u16string> keysOf(const StatComputation& c) {
  std::vector<std::u16string> keys;
  for (const auto& [key, value] : c.values) keys.push_back(key);
  return keys;
}

// The message of the StatComputeError that the call throws, or "" when it returns.
inline std::u16string messageOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const StatComputeError& e) {
    return e.message();
  }
  return u"";
}

// Equal to a relative 1e-12 (absolute near 0); NaN matches NaN.
inline void expectClose(double actual, double expected, const std::string& what) {
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(actual)) << what << ": " << actual;
  } else if (std::isinf(expected)) {
    EXPECT_EQ(actual, expected) << what;
  } else {
    EXPECT_NEAR(actual, expected, 1e-12 * std::max(1.0, std::fabs(expected))) << what;
  }
}

}  // namespace numeryx::stat_test
