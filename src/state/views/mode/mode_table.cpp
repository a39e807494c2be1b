/*
 * Defines the rows of the mode grid and finds which option of a row is in force. modeRowOptions
 * gives the labels and tokens, and currentModeColumn turns the settings into an index into the
 * same row. The two agree only while the order of options matches the mapping in
 * currentModeColumn.
 */
#include "state/views/mode/mode_table.h"

#include <algorithm>
#include <array>

namespace numeryx {
namespace {

constexpr auto kAngleOptions = std::to_array<ModeOption>({
    {u"DEGREE", u"DEG"},
    {u"RADIAN", u"RAD"},
    {u"GRADIAN", u"GRAD"},
});
constexpr auto kNotationOptions = std::to_array<ModeOption>({
    {u"NORMAL", u"NORM"},
    {u"SCI", u"SCI"},
    {u"ENG", u"ENG"},
});
// FLOAT comes first and the counts follow in order, so a count of decimals sits at its own value
// plus one.
constexpr auto kDecimalOptions = std::to_array<ModeOption>({
    {u"FLOAT", u"FLOAT"},
    {u"0", u"F0"},
    {u"1", u"F1"},
    {u"2", u"F2"},
    {u"3", u"F3"},
    {u"4", u"F4"},
    {u"5", u"F5"},
    {u"6", u"F6"},
    {u"7", u"F7"},
    {u"8", u"F8"},
    {u"9", u"F9"},
});
constexpr auto kComplexOptions = std::to_array<ModeOption>({
    {u"REAL", u"REAL"},
    {u"a+bi", u"CRECT"},
    {u"r∠θ", u"CPOLAR"},
});
constexpr auto kBaseOptions = std::to_array<ModeOption>({
    {u"DEC", u"DEC"},
    {u"HEX", u"HEX"},
    {u"BIN", u"BIN"},
    {u"OCT", u"OCT"},
});
constexpr auto kDisplayOptions = std::to_array<ModeOption>({
    {u"MATHTYPE", u"FOLIO"},
    {u"CLASSIC", u"CLASSIC"},
});

// The position here is the row number that currentModeColumn switches on; reordering rows means
// changing both.
constexpr std::array<std::span<const ModeOption>, kModeRowCount> kModeRows{
    kAngleOptions,   kNotationOptions, kDecimalOptions,
    kComplexOptions, kBaseOptions,     kDisplayOptions,
};

}  // namespace

// A row outside the grid is limited to the nearest one: -1 gives the angle row.
std::span<const ModeOption> modeRowOptions(int row) {
  return kModeRows[static_cast<std::size_t>(std::clamp(row, 0, kModeRowCount - 1))];
}

int currentModeColumn(const ModeSettings& modes, int row) {
  switch (row) {
    case 0:
      return static_cast<int>(modes.angleMode);
    case 1:
      return static_cast<int>(modes.notationMode);
    case 2:
      // Any negative count means FLOAT, column 0; two decimals give column 3.
      return modes.fixDigits < 0 ? 0 : modes.fixDigits + 1;
    case 3:
      return static_cast<int>(modes.complexMode);
    case 4:
      return static_cast<int>(modes.numberBase);
    default:
      return modes.displayMode == DisplayMode::folio ? 0 : 1;
  }
}

}  // namespace numeryx
