#pragma once

#include <string>

#include "display/layout/layout_tree.h"

namespace numeryx {

struct DescribeOptions {
  bool sizes = false;  // also the resolved sizes of runs and cursor shapes
};

// A compact one-line UTF-8 dump of a row, for tests and debugging. Runs are quoted; boxes are
// named with their parts in parentheses separated by " | "; a placement other than the usual one
// (baseline for runs, middle for boxes) follows as "@top", "@bottom", "@baseline", a raise as
// "+3" or "-3"; a cursor shape hidden by the blink phase ends in "~".
//   "12+" block frac("1" | "2")
std::string describe(const Line& line, DescribeOptions options = {});

}  // namespace numeryx
