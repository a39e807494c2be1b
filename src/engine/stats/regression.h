#pragma once

#include <span>

#include "engine/stats/stat_types.h"

namespace numeryx {

// The regression models over the pairs (xs[i], ys[i]) up to the shorter list, element i
// weighing freqs[i] or 1 where freqs has no element i. Each returns the coefficients, the
// goodness of fit and n, and "_regtype" 1 to 6 for the models the prediction functions x'( )
// and y'( ) know. Failures throw StatComputeError; tests on the signs of values look at whole
// lists and come before the test for empty lists.

StatComputation linReg(std::span<const double> xs, std::span<const double> ys,
                       std::span<const double> freqs = {});  // y = a·x + b
StatComputation quadraticReg(std::span<const double> xs, std::span<const double> ys,
                             std::span<const double> freqs = {});  // y = a·x² + b·x + c
StatComputation cubicReg(std::span<const double> xs, std::span<const double> ys,
                         std::span<const double> freqs = {});  // y = a·x³ + b·x² + c·x + d
StatComputation lnReg(std::span<const double> xs, std::span<const double> ys,
                      std::span<const double> freqs = {});  // y = a + b·ln x
StatComputation pwrReg(std::span<const double> xs, std::span<const double> ys,
                       std::span<const double> freqs = {});  // y = a·x^b
StatComputation expReg(std::span<const double> xs, std::span<const double> ys,
                       std::span<const double> freqs = {});  // y = a·b^x
StatComputation expRegE(std::span<const double> xs, std::span<const double> ys,
                        std::span<const double> freqs = {});  // y = a·e^(b·x)
StatComputation recipReg(std::span<const double> xs, std::span<const double> ys,
                         std::span<const double> freqs = {});  // y = a / x
StatComputation propReg(std::span<const double> xs, std::span<const double> ys,
                        std::span<const double> freqs = {});  // y = a·x

}  // namespace numeryx
