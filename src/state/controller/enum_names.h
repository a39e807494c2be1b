/*
 * Converts enumeration values to texts and back by position: a value's number is its index in the
 * name array. enumName reads the array at that index, and enumFromName searches the array and
 * turns the index found into the value. The order of names must therefore follow the enumeration,
 * or both directions give the wrong partner.
 */
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/angle_mode.h"
#include "state/controller/controller_types.h"
#include "state/format/modes.h"

namespace numeryx {

// The value names of the calculator's enumerations, in declaration order: the texts the state
// is stored and shown under.
inline constexpr std::array<std::string_view, kCalcViewCount> kCalcViewNames{
    "main",        "menu",       "dataEditor",     "statResults", "exprEdit",    "exprPrompt",
    "tableEditFn", "tableSetup", "tableView",      "distrForm",   "distrResult", "distrModeSelect",
    "regSetup",    "modeMenu",   "convertSubMenu", "setOpEdit",   "resetMenu",   "resetConfirm",
    "off"};
// The sizes from here on are written out by hand, so a new enumeration value needs a larger size
// as well as a name.
inline constexpr std::array<std::string_view, 3> kAngleModeNames{"deg", "rad", "grad"};
inline constexpr std::array<std::string_view, 3> kNotationModeNames{"norm", "sci", "eng"};
inline constexpr std::array<std::string_view, 4> kNumberBaseNames{"dec", "hex", "bin", "oct"};
inline constexpr std::array<std::string_view, 2> kDisplayModeNames{"folio", "classic"};
inline constexpr std::array<std::string_view, 3> kComplexModeNames{"real", "rect", "polar"};
inline constexpr std::array<std::string_view, 2> kCalcThemeNames{"original", "ql"};

// A list shorter than its enumeration would leave the last names empty.
template <std::size_t N>
constexpr bool namesEveryValue(const std::array<std::string_view, N>& names) {
  for (std::string_view name : names) {
    if (name.empty()) return false;
  }
  return true;
}
// A new view before off raises kCalcViewCount; without a new name the last element stays empty and
// the build stops here.
static_assert(namesEveryValue(kCalcViewNames), "a name for every view");

template <class Enum, std::size_t N>
std::string_view enumName(Enum value, const std::array<std::string_view, N>& names) {
  // The index is not checked, so the value must be a declared one with a name in this array.
  return names[static_cast<std::size_t>(value)];
}

template <class Enum, std::size_t N>
std::optional<Enum> enumFromName(std::string_view name,
                                 const std::array<std::string_view, N>& names) {
  for (std::size_t i = 0; i < N; ++i) {
    // The match is exact: "ql" in kCalcThemeNames is found at index 1 and gives CalcTheme::ql,
    // while "QL" gives nothing.
    if (names[i] == name) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

}  // namespace numeryx
