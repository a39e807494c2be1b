#pragma once

#include <optional>
#include <string>

#include "engine/exact/exact_number.h"

namespace numeryx {

// An exact form in the input-line encoding and how many cells the display draws it across.
struct ExactFormText {
  std::u16string text;
  int cells = 0;
};

// The form of an exact value that is no whole number: frac(-7,12), 2π, frac(3π,4), 2√(2),
// frac(√(2),2), frac(3√(2),4). Whole numbers are shown as numbers and have none.
std::optional<ExactFormText> exactFormText(const ExactNumber& value);

// frac(n,d) of a rational that is no whole number, the sign on n.
ExactFormText fractionFormText(const BigRational& value);
// mfrac(w,r,d) with the sign on w, or frac(n,d) when the whole part or the rest is zero.
std::u16string mixedFormText(const BigRational& value);

}  // namespace numeryx
