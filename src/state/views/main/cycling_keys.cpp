/*
 * Inserts the first entry of a key's list and, when the key is pressed again at the same cursor,
 * swaps that entry for the next one. The remembered text and cursor of each key group live in
 * state.main. The ln/log key also remembers where its entry starts, because its cursor can stand
 * inside the entry; the other keys go through cycleThrough, which looks directly before the
 * cursor. forgetCycleStates takes the pressed key and ends the cycles of the others.
 */
#include "state/views/main/cycling_keys.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "state/controller/key_table.h"
#include "state/text/exponent_extent.h"
#include "state/text/template_parts.h"
#include "state/text/template_syntax.h"
#include "state/text/text_concat.h"
#include "state/views/main/line_editing.h"

namespace numeryx {
namespace {

struct LnLogEntry {
  std::u16string_view text;
  int caret;  // where the cursor stands, counted from the entry's start
};

constexpr std::u16string_view kLnOpening = u"ln(";
constexpr std::u16string_view kLogBaseCall = u"logBASE(";
// The base template puts the cursor on its base; the others behind their opening.
constexpr std::array<LnLogEntry, 3> kLnLogFolio{{{kLnOpening, lengthOf(kLnOpening)},
                                                 {kLogOpening, kLogOpeningLength},
                                                 {kEmptyLogBase, kLogOpeningLength}}};
// Inside a template's part an opening comes with its ")", so that the part stays whole.
constexpr std::array<LnLogEntry, 3> kLnLogInPart{{{u"ln()", lengthOf(kLnOpening)},
                                                  {u"log()", kLogOpeningLength},
                                                  {kEmptyLogBase, kLogOpeningLength}}};
// Needs no variant for template parts, as cycleLnLog chooses this list in classic mode before it
// looks at the surroundings.
constexpr std::array<LnLogEntry, 3> kLnLogClassic{{{kLnOpening, lengthOf(kLnOpening)},
                                                   {kLogOpening, kLogOpeningLength},
                                                   {kLogBaseCall, lengthOf(kLogBaseCall)}}};

// Holds references, so a Cycle passed by value still writes to the key's fields in the state.
struct Cycle {
  std::optional<std::u16string>& text;
  int& cursor;
};

// Relies on the caller having found oldText right before the cursor. Replacing "π" at cursor 3
// with "e" gives from 2 and leaves the cursor at 3.
void replaceBeforeCursor(CalculatorState& state, std::u16string_view oldText,
                         std::u16string_view newText) {
  beginEdit(state);
  EditLine line = inputLine(state);
  const int from = line.cursor() - static_cast<int>(oldText.size());
  line.replace(from, static_cast<int>(oldText.size()), newText);
  line.setCursor(from + static_cast<int>(newText.size()));
}

// Entries have to be distinct, since the first one that matches decides the successor. The view
// input is not read again after an edit: both the swap and firstPress are followed by writes to
// cycle alone.
void cycleThrough(CalculatorState& state, const std::vector<std::u16string>& entries, Cycle cycle,
                  const std::function<void()>& firstPress) {
  const std::u16string_view input = state.input;
  const int cursor = state.cursor;
  const auto stillValid = [&](const std::u16string& entry) {
    const int length = static_cast<int>(entry.size());
    // An empty cycle.text equals no entry, so resetting it is enough to end a cycle.
    return cycle.text == entry && cycle.cursor == cursor && cursor >= length &&
           input.substr(static_cast<std::size_t>(cursor - length), entry.size()) == entry;
  };
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!stillValid(entries[i])) continue;
    // The modulo leads from the last entry back to the first: with four entries, index 3 is
    // followed by 0.
    const std::u16string& next = entries[(i + 1) % entries.size()];
    replaceBeforeCursor(state, entries[i], next);
    cycle.text = next;
    cycle.cursor = state.cursor;
    return;
  }
  firstPress();
  cycle.text = entries.front();
  cycle.cursor = state.cursor;
}

}  // namespace

void cycleTrig(CalculatorState& state, std::u16string_view name) {
  const std::vector<std::u16string> entries{concat({name, u"("}), concat({name, u"⁻¹("}),
                                            concat({name, u"h("}), concat({name, u"h⁻¹("})};
  cycleThrough(state, entries, {state.main.trigCycleText, state.main.trigCycleCursor},
               [&] { insertText(state, entries.front()); });
}

void cyclePiEI(CalculatorState& state) {
  static const std::vector<std::u16string> entries{u"π", u"e", u"i"};
  cycleThrough(state, entries, {state.main.piCycleText, state.main.piCycleCursor},
               [&] { insertText(state, u"π"); });
}

// A folio entry ends with the box's opening, where the cursor stands, so a swap changes "e" to
// "10" and leaves the slot and the box's end behind the cursor untouched.
void cycleExpTen(CalculatorState& state) {
  // The two-dimensional powers open a box; the cycle swaps what stands before its slot.
  static const std::vector<std::u16string> folio{concat({u"e", kExponentBoxOpening}),
                                                 concat({u"10", kExponentBoxOpening})};
  static const std::vector<std::u16string> classic{u"e^(", u"10^("};
  const bool isClassic = state.modes.displayMode == DisplayMode::classic;
  const auto& entries = isClassic ? classic : folio;
  cycleThrough(state, entries, {state.main.expCycleText, state.main.expCycleCursor}, [&] {
    if (isClassic) {
      insertText(state, entries.front());
      return;
    }
    insertText(state, concat({u"e", kEmptyExponentBox}));
    // Goes back over the whole box and forward over its opening. The cursor must end there,
    // because cycleThrough records "e" plus the opening as the text before it.
    inputLine(state).moveCursor(-lengthOf(kEmptyExponentBox) + kExponentBoxOpeningLength);
  });
}

void cycleFact(CalculatorState& state) {
  static const std::vector<std::u16string> entries{u"!", u" nCr ", u" nPr "};
  cycleThrough(state, entries, {state.main.factCycleText, state.main.factCycleCursor}, [&] {
    insertAnsIfNeeded(state);
    insertText(state, u"!");
  });
}

// As the first press inserts a literal "x", the list must start with "x" too, or the next press
// would insert again instead of swapping.
void cycleVariable(CalculatorState& state) {
  static const std::vector<std::u16string> entries(kUserVariables.begin(), kUserVariables.end());
  cycleThrough(state, entries, {state.main.varCycleText, state.main.varCycleCursor},
               [&] { insertText(state, u"x"); });
}

void cycleLnLog(CalculatorState& state) {
  const std::u16string_view input = state.input;
  const int start = state.main.lnLogCycleStart;
  const bool classic = state.modes.displayMode == DisplayMode::classic;
  // Makes sure that start is a position within the line before the surroundings are examined
  // there.
  const bool continued = state.main.lnLogCycleText.has_value() && start >= 0 &&
                         start <= static_cast<int>(input.size());
  // A running cycle is judged at the entry's start, which stays put while the caret moves. At the
  // cursor, the "log" entry just inserted could itself count as the surrounding template and
  // switch the list.
  const int at = continued ? start : state.cursor;
  const bool inPart = templateHolding(input, at) || innermostBoxAt(input, at);
  const auto& entries = classic ? kLnLogClassic : inPart ? kLnLogInPart : kLnLogFolio;
  // Requires the entry to be unchanged and the cursor at its caret. "ln()" at start 2 needs cursor
  // 5; a digit typed between the brackets breaks the match, and the key inserts a new entry.
  const bool valid =
      state.main.lnLogCycleText && start >= 0 && start <= static_cast<int>(input.size()) &&
      input.substr(static_cast<std::size_t>(start)).starts_with(*state.main.lnLogCycleText) &&
      state.cursor == start + state.main.lnLogCycleCaret;
  if (valid) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].text != *state.main.lnLogCycleText) continue;
      const LnLogEntry& next = entries[(i + 1) % entries.size()];
      beginEdit(state);
      EditLine line = inputLine(state);
      // The whole entry is replaced, including the ")" of the in-part forms, so brackets stay
      // paired. From "ln()" to "log()" at start 2 the cursor goes from 5 to 6.
      line.replace(start, static_cast<int>(entries[i].text.size()), next.text);
      line.setCursor(start + next.caret);
      state.main.lnLogCycleText.emplace(next.text);
      state.main.lnLogCycleCaret = next.caret;
      return;
    }
  }
  // A remembered text that is not in the chosen list also ends up here and is left in the line.
  beginEdit(state);
  const int cursor = state.cursor;
  const LnLogEntry& first = entries.front();
  EditLine line = inputLine(state);
  line.replace(cursor, 0, first.text);
  line.setCursor(cursor + first.caret);
  state.main.lnLogCycleText.emplace(first.text);
  // Text, start and caret are stored together, because the next press compares all three with the
  // line.
  state.main.lnLogCycleStart = cursor;
  state.main.lnLogCycleCaret = first.caret;
}

// Without this, leaving the place and returning to it could look like an unbroken cycle, and the
// key would replace text instead of inserting. The three trigonometric keys share one text, so
// none of them clears it. The cursors can stay, as they count for nothing without a text.
void forgetCycleStates(CalculatorState& state, std::u16string_view key) {
  if (key != u"expcycle") state.main.expCycleText.reset();
  if (key != u"pi") state.main.piCycleText.reset();
  if (key != u"sin" && key != u"cos" && key != u"tan") state.main.trigCycleText.reset();
  if (key != u"factcycle") state.main.factCycleText.reset();
  if (key != u"lnlogcycle") state.main.lnLogCycleText.reset();
  if (key != u"varcycle") state.main.varCycleText.reset();
}

}  // namespace numeryx
