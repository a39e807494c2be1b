/*
 * Builds the mode choice, the input form and the result screen of a distribution from DistrState,
 * without changing it. Each starts from an empty screen carrying the display mode, sets a header
 * and appends its rows from top to bottom. A row's place comes only from that order, so blank rows
 * are added to hold lower rows in position, and all three screens end up with four rows. Selection
 * is shown through inverse and blinking cells.
 */
#include "display/screens/distr_screens.h"

#include <algorithm>
#include <span>
#include <string>

#include "display/screens/field_cells.h"
#include "state/text/text_concat.h"
#include "state/views/distr/distr_forms.h"

namespace numeryx {
namespace {

// Sets both the paging arithmetic and the row padding; the form adds one more row below the
// fields.
constexpr int kFieldsPerPage = 3;

RowScreen emptyScreen(const CalculatorState& state) {
  RowScreen screen;
  screen.displayMode = state.modes.displayMode;
  return screen;
}

Title titleWithMode(const DistrState& distr) {
  return Title{distr.mode.empty() ? distr.title : concat({distr.title, u" ", distr.mode})};
}

Cell plain(std::u16string_view text) { return Cell{.text = std::u16string(text)}; }

Cell blinkingInverse(std::u16string_view text) {
  return Cell{.text = std::u16string(text), .inverse = true, .blinks = true};
}

Row listFieldLine(const DistrField& field, bool selected) {
  Row row;
  row.cells.push_back(plain(concat({field.label, u":"})));
  for (std::u16string_view option : {u"L1", u"L2", u"L3"}) {
    // The chosen list stays inverse when the cursor is on another field and only stops blinking. A
    // value that matches none of the three options leaves all of them plain.
    const bool chosen = option == field.value;
    row.cells.push_back(Cell{.text = std::u16string(option),
                             .inverse = chosen,
                             .blinks = chosen && selected,
                             .role = TextRole::strong});
  }
  return row;
}

// The selected value shows its first character under the blinking mark, an empty one a
// blinking block where the first character will go.
Row numericFieldLine(const DistrField& field, std::u16string_view text, bool selected) {
  Row row;
  if (!selected) {
    row.cells.push_back(plain(concat({field.label, u"=", text})));
    return row;
  }
  // For label "x" and value "12.5" the cells are "x=", a blinking "1" and "2.5", with the last two
  // marked as joined to the cell before them.
  row.cells.push_back(plain(concat({field.label, u"="})));
  Cell first = blinkingInverse(text.empty() ? u" " : text.substr(0, 1));
  first.joinsPrevious = true;
  row.cells.push_back(std::move(first));
  // This test keeps substr(1) from throwing on an empty text and avoids an empty cell after a
  // one-character value.
  if (text.size() > 1) {
    Cell rest = plain(text.substr(1));
    rest.joinsPrevious = true;
    row.cells.push_back(std::move(rest));
  }
  return row;
}

Row fieldLine(const DistrField& field, std::u16string_view text, bool selected) {
  // Tested before the type, so a read-only field of either kind shows its bare value without a
  // label.
  if (field.readOnly) return Row{.cells = {plain(field.value)}};
  if (field.type == DistrFieldType::list) return listFieldLine(field, selected);
  return numericFieldLine(field, text, selected);
}

Row storeRow(const DistrState& distr) {
  Row row;
  row.scrolls = true;
  row.cells.push_back(plain(u"STORE:"));
  const bool active = distr.resultRow == 0;
  for (int i = 0; i < static_cast<int>(kDistrStoreOptions.size()); ++i) {
    // The stored option is inverse and steady, the one under the cursor inverse and blinking. With
    // storedIndex 2 and storeIndex 1, option 1 blinks and option 2 does not; when both indexes
    // agree, the option stays steady. On the action row only the stored option is marked.
    const bool stored = i == distr.storedIndex;
    const bool cursor = active && i == distr.storeIndex;
    row.cells.push_back(
        Cell{.text = std::u16string(kDistrStoreOptions[static_cast<std::size_t>(i)]),
             .inverse = stored || cursor,
             .blinks = cursor && !stored});
  }
  return row;
}

Row actionRow(const DistrState& distr) {
  Row row;
  const bool active = distr.resultRow == 1;
  for (int action = 0; action < 2; ++action) {
    const bool chosen = active && action == distr.resultAction;
    row.cells.push_back(Cell{.text = action == 0 ? u"SOLVE AGAIN" : u"QUIT",
                             .inverse = chosen,
                             .blinks = chosen,
                             .align = action == 0 ? CellAlign::left : CellAlign::right,
                             .role = TextRole::strong});
  }
  return row;
}

}  // namespace

RowScreen distrModeSelectScreen(const CalculatorState& state) {
  RowScreen screen = emptyScreen(state);
  const DistrState& distr = state.distr;
  screen.header = Title{distr.title};
  screen.marks = {.up = true, .down = true};
  Row modes;
  modes.cells.push_back(plain(u"x:"));
  const std::span<const std::u16string_view> offered = offeredDistrModes(distr.kind);
  for (int i = 0; i < static_cast<int>(offered.size()); ++i) {
    const std::u16string_view mode = offered[static_cast<std::size_t>(i)];
    modes.cells.push_back(i == distr.modeIndex ? blinkingInverse(mode) : plain(mode));
  }
  screen.rows.push_back(std::move(modes));
  // Pads the single row of modes with empty ones to the height of the other two screens.
  screen.rows.resize(kFieldsPerPage + 1);
  return screen;
}

RowScreen distrFormScreen(const CalculatorState& state) {
  RowScreen screen = emptyScreen(state);
  const DistrState& distr = state.distr;
  screen.header = titleWithMode(distr);
  const int count = static_cast<int>(distr.fields.size());
  // A fieldIndex of 4 gives page 1, whose first field is 3. A negative index shows the first page
  // with no field selected.
  const int page = std::max(distr.fieldIndex, 0) / kFieldsPerPage;
  const int first = page * kFieldsPerPage;
  for (int i = first; i < std::min(first + kFieldsPerPage, count); ++i) {
    const DistrField& field = distr.fields[static_cast<std::size_t>(i)];
    const bool selected = i == distr.fieldIndex && !field.readOnly;
    // Text being typed takes the place of the stored value on its row; once edit is empty, the
    // stored value shows again.
    if (i == distr.fieldIndex && !distr.edit.empty()) {
      screen.rows.push_back(
          Row{.cells = {plain(concat({field.label, u"="})), typedFieldCell(distr.edit)}});
    } else {
      screen.rows.push_back(fieldLine(field, field.value, selected));
    }
  }
  // Fills a short last page, so that the row pushed after the fields is always the fourth.
  screen.rows.resize(kFieldsPerPage);
  screen.marks.up = page > 0;
  screen.marks.down = first + kFieldsPerPage < count;
  Row last;
  // CALC appears on the last page only. With five fields, page 0 has 3 < 5 and an empty last row,
  // while page 1 has 6 < 5 false and shows CALC. The row is pushed either way.
  if (!screen.marks.down) {
    last.cells.push_back(
        Cell{.text = u"CALC", .align = CellAlign::right, .role = TextRole::strong});
  }
  screen.rows.push_back(std::move(last));
  return screen;
}

RowScreen distrResultScreen(const CalculatorState& state) {
  RowScreen screen = emptyScreen(state);
  const DistrState& distr = state.distr;
  screen.header = titleWithMode(distr);
  screen.rows.push_back(Row{.cells = {plain(concat({u"VALUE=", distr.resultText}))}});
  // Keeps the third row free for STORE and the fourth for the actions.
  screen.rows.emplace_back();
  screen.rows.push_back(storeRow(distr));
  screen.rows.push_back(actionRow(distr));
  return screen;
}

}  // namespace numeryx
