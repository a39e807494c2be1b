#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/angle_mode.h"
#include "engine/complex.h"
#include "engine/random_source.h"
#include "engine/user_functions.h"
#include "engine/variable_map.h"
#include "state/format/modes.h"
#include "state/format/number_format.h"

namespace numeryx {

struct ExactNumber;  // engine/exact/exact_number.h

// The settings one evaluation of the input line reads.
struct LineSettings {
  AngleMode angleMode = AngleMode::deg;
  NumberBase numberBase = NumberBase::dec;
  ComplexMode complexMode = ComplexMode::real;
  bool classic = false;
  FormatOptions format;
};

// A line's value before it is shown. The real path leaves im at 0.
struct LineValue {
  Complex value;
  bool complexPath = false;
  ComplexMode shownAs = ComplexMode::real;  // the form the complex path writes
  std::optional<NumberBase> baseFormat;
  std::u16string normalized;
  // The value in exact numbers, when every step of a real line was exact.
  std::shared_ptr<const ExactNumber> exact;
};

// What a line that names ans reads beyond the values among the variables: the exact form the
// answer was shown in and its exact value.
struct LastAnswer {
  std::optional<std::u16string> exactForm;
  const ExactNumber* exact = nullptr;
};

struct LineResult {
  std::u16string text;
  std::optional<std::u16string> exactForm;
};

// The complex mode a line is shown in: a "►a+bi" or "►r∠θ" marker wins; a real mode turns
// rectangular for a polar entry "∠" or a standalone letter i in the normalised text.
ComplexMode chooseComplexMode(std::u16string_view input, std::u16string_view normalized,
                              ComplexMode complexMode);

// Normalises and evaluates an input line; a line naming a variable with an imaginary part in
// `imaginaryParts` (a complex ans or user variable) takes the complex path and reads the whole
// value. Throws CalcError.
LineValue evaluateLine(std::u16string_view input, const LineSettings& settings,
                       const VariableMap& variables, RandomSource& random,
                       const UserFunctionMap& userFunctions, const VariableMap& imaginaryParts = {},
                       const LastAnswer& ans = {});

// The result text of an evaluated line: base-N, complex, decimal or the form of its exact value,
// for which ans counts as its exact form as if typed. Throws CalcError when a complex value has no
// real form in the real mode.
LineResult formatLineValue(std::u16string_view input, const LineValue& value,
                           const LineSettings& settings, const LastAnswer& ans = {});

}  // namespace numeryx
