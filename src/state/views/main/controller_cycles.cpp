// The cycling keys: pressed again without moving the cursor, a key replaces what it just
// inserted by the next entry of its list.
#include <array>

#include "state/controller/calculator_controller.h"
#include "state/text/text_concat.h"

namespace numeryx {
namespace {

struct LnLogEntry {
  std::u16string_view text;
  int caret;  // where the cursor stands, counted from the entry's start
};

// Both "log(" and "log(▯,▯)" have caret 4, so the caret cannot tell the entries apart, and
// cycleLnLog looks them up by their text.
constexpr std::array<LnLogEntry, 3> kLnLogFolio{{{u"ln(", 3}, {u"log(", 4}, {u"log(▯,▯)", 4}}};
constexpr std::array<LnLogEntry, 3> kLnLogClassic{{{u"ln(", 3}, {u"log(", 4}, {u"logBASE(", 8}}};

}  // namespace

// oldText must stand directly before the cursor, which cycleThrough checks first; otherwise from
// would hit other text or go negative. With "sin(" before cursor 4, from is 0 and "sin⁻¹(" leaves
// the cursor at 6.
void CalculatorController::replaceBeforeCursor(std::u16string_view oldText,
                                               std::u16string_view newText) {
  beginEdit();
  const int from = state_.cursor - static_cast<int>(oldText.size());
  replaceRange(from, static_cast<int>(oldText.size()), newText);
  state_.cursor = from + static_cast<int>(newText.size());
}

// Looks for the entry that the last press left before the cursor and swaps it for its successor;
// if there is none, firstPress starts the cycle anew. firstPress must leave entries.front() right
// before the cursor, because that is the text recorded for the next press.
void CalculatorController::cycleThrough(const std::vector<std::u16string>& entries, Cycle cycle,
                                        const std::function<void()>& firstPress) {
  const std::u16string_view input = state_.input;
  const int cursor = state_.cursor;
  const auto stillValid = [&](const std::u16string& entry) {
    const int length = static_cast<int>(entry.size());
    // The length test comes before the subtraction, since a negative difference would become a
    // huge unsigned position in substr.
    return cycle.text == entry && cycle.cursor == cursor && cursor >= length &&
           input.substr(static_cast<std::size_t>(cursor - length), entry.size()) == entry;
  };
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!stillValid(entries[i])) continue;
    const std::u16string& next = entries[(i + 1) % entries.size()];
    // This edit changes the string that input views, so the loop must return without calling
    // stillValid again.
    replaceBeforeCursor(entries[i], next);
    cycle.text = next;
    cycle.cursor = state_.cursor;
    return;
  }
  firstPress();
  cycle.text = entries.front();
  cycle.cursor = state_.cursor;
}

// The trigonometric names share one remembered text. After "sin(", a call with "cos" finds no
// equal entry in its own list and inserts "cos(" instead of replacing.
void CalculatorController::cycleTrig(std::u16string_view name) {
  const std::vector<std::u16string> entries{concat({name, u"("}), concat({name, u"⁻¹("}),
                                            concat({name, u"h("}), concat({name, u"h⁻¹("})};
  cycleThrough(entries, {state_.trigCycleText, state_.trigCycleCursor},
               [&] { insert(entries.front()); });
}

void CalculatorController::cyclePiEI() {
  static const std::vector<std::u16string> entries{u"π", u"e", u"i"};
  cycleThrough(entries, {state_.piCycleText, state_.piCycleCursor}, [this] { insert(u"π"); });
}

void CalculatorController::cycleExpTen() {
  static const std::vector<std::u16string> folio{u"e^", u"10^"};
  static const std::vector<std::u16string> classic{u"e^(", u"10^("};
  const auto& entries = state_.modes.displayMode == DisplayMode::classic ? classic : folio;
  cycleThrough(entries, {state_.expCycleText, state_.expCycleCursor},
               [&] { insert(entries.front()); });
}

// The "ans" prefix belongs to the first press alone; later presses swap just the operator, so
// "ans!" becomes "ans nCr ".
void CalculatorController::cycleFact() {
  static const std::vector<std::u16string> entries{u"!", u" nCr ", u" nPr "};
  cycleThrough(entries, {state_.factCycleText, state_.factCycleCursor}, [this] {
    insertAnsIfNeeded();
    insert(u"!");
  });
}

// The first press inserts "x" while cycleThrough records entries.front(), so kUserVariables has to
// begin with "x" for the second press to match.
void CalculatorController::cycleVariable() {
  static const std::vector<std::u16string> entries(kUserVariables.begin(), kUserVariables.end());
  cycleThrough(entries, {state_.varCycleText, state_.varCycleCursor}, [this] { insert(u"x"); });
}

void CalculatorController::cycleLnLog() {
  const auto& entries =
      state_.modes.displayMode == DisplayMode::classic ? kLnLogClassic : kLnLogFolio;
  const std::u16string_view input = state_.input;
  const int start = state_.lnLogCycleStart;
  // The cursor may stand inside the entry, so the text is checked from its remembered start. The
  // range tests precede substr, which throws beyond the end. For "2+ln(", start 2 and caret 3
  // require cursor 5.
  const bool valid =
      state_.lnLogCycleText && start >= 0 && start <= static_cast<int>(input.size()) &&
      input.substr(static_cast<std::size_t>(start)).starts_with(*state_.lnLogCycleText) &&
      state_.cursor == start + state_.lnLogCycleCaret;
  if (valid) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].text != *state_.lnLogCycleText) continue;
      const LnLogEntry& next = entries[(i + 1) % entries.size()];
      beginEdit();
      replaceRange(start, static_cast<int>(entries[i].text.size()), next.text);
      state_.cursor = start + next.caret;
      state_.lnLogCycleText.emplace(next.text);
      state_.lnLogCycleCaret = next.caret;
      return;
    }
  }
  // Also reached when the remembered text is missing from the current mode's list, as after a
  // change of display mode. Writing through replaceRange instead of insert means nothing under the
  // cursor is overwritten.
  beginEdit();
  const int cursor = state_.cursor;
  replaceRange(cursor, 0, u"ln(");
  state_.cursor = cursor + 3;
  state_.lnLogCycleText.emplace(u"ln(");
  state_.lnLogCycleStart = cursor;
  state_.lnLogCycleCaret = 3;
}

}  // namespace numeryx
