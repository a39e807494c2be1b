#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/angle_mode.h"
#include "engine/complex.h"
#include "state/format/modes.h"

namespace numeryx {

// The declaration orders are persisted and compared: new values go at the end.
enum class CalcView {
  main,
  menu,
  dataEditor,
  statResults,
  exprEdit,
  exprPrompt,
  tableEditFn,
  tableSetup,
  tableView,
  distrForm,
  distrResult,
  distrModeSelect,
  regSetup,
  modeMenu,
  convertSubMenu,
  setOpEdit,
  resetMenu,
  resetConfirm,
  off,
};
// off closes the list of views.
inline constexpr std::size_t kCalcViewCount = static_cast<std::size_t>(CalcView::off) + 1;

// folio draws templates two-dimensionally; classic shows the line as plain text.
enum class DisplayMode { folio, classic };
enum class CalcTheme { original, ql };

// One evaluated line as the history shows it; opN numbers the runs of the operation key.
struct HistoryEntry {
  std::u16string input;
  std::u16string result;
  std::optional<int> opN;
  std::optional<Complex> value = std::nullopt;  // the value behind the result, which recall inserts

  friend bool operator==(const HistoryEntry&, const HistoryEntry&) = default;
};

// The settings of the mode menu, applied together.
struct ModeSettings {
  AngleMode angleMode = AngleMode::deg;
  NotationMode notationMode = NotationMode::norm;
  int fixDigits = -1;  // 0..9 fixed decimals; -1 is FLOAT
  NumberBase numberBase = NumberBase::dec;
  DisplayMode displayMode = DisplayMode::folio;
  ComplexMode complexMode = ComplexMode::real;

  friend bool operator==(const ModeSettings&, const ModeSettings&) = default;
};

}  // namespace numeryx
