/*
 * Lets one key walk a ring of texts: a repeated press swaps the entry left by the press before for
 * the next one and wraps round after the last. The editor's memory keeps, for each ring, the text
 * last written and where the cursor then stood; if the line or the cursor no longer agrees, the
 * key starts over with its first entry. Most keys go through cycleThrough, which expects the entry
 * to end at the cursor. The ln/log key does its own matching from a remembered start, since its
 * cursor may stand inside the entry. Memory of other rings has to be cleared after a key has run,
 * not before.
 */
#include "state/editor/cycling_keys.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "state/controller/key_table.h"
#include "state/editor/line_editor.h"
#include "state/text/exponent_extent.h"
#include "state/text/template_parts.h"
#include "state/text/template_syntax.h"
#include "state/text/text_concat.h"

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
constexpr std::array<LnLogEntry, 3> kLnLogClassic{{{kLnOpening, lengthOf(kLnOpening)},
                                                   {kLogOpening, kLogOpeningLength},
                                                   {kLogBaseCall, lengthOf(kLogBaseCall)}}};

// References into the editor's memory, so what cycleThrough assigns lasts until the next key. A
// text without a value equals no entry, which means that no cycle is running.
struct Cycle {
  std::optional<std::u16string>& text;
  int& cursor;
};

// `oldText` must end at the cursor, or `from` points at the wrong place. With "sin(" at the start
// of the line and the cursor at 4, the swap to "sin⁻¹(" begins at 0 and leaves the cursor at 6.
// Whatever follows the cursor is untouched, so a ")" that insertText added there serves the next
// entry too.
void replaceBeforeCursor(LineEditor& editor, std::u16string_view oldText,
                         std::u16string_view newText) {
  beginEdit(editor);
  EditLine line = editor.line();
  const int from = line.cursor() - static_cast<int>(oldText.size());
  line.replace(from, static_cast<int>(oldText.size()), newText);
  line.setCursor(from + static_cast<int>(newText.size()));
}

void cycleThrough(LineEditor& editor, const std::vector<std::u16string>& entries, Cycle cycle,
                  const std::function<void()>& firstPress) {
  const std::u16string_view input = editor.text;
  const int cursor = editor.cursor;
  // The length test has to come before substr: with a cursor smaller than the entry the difference
  // would turn into a huge unsigned position and substr would throw.
  const auto stillValid = [&](const std::u16string& entry) {
    const int length = static_cast<int>(entry.size());
    return cycle.text == entry && cycle.cursor == cursor && cursor >= length &&
           input.substr(static_cast<std::size_t>(cursor - length), entry.size()) == entry;
  };
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!stillValid(entries[i])) continue;
    // The remainder closes the ring: with four entries, index 3 leads to (3 + 1) % 4 = 0.
    const std::u16string& next = entries[(i + 1) % entries.size()];
    replaceBeforeCursor(editor, entries[i], next);
    cycle.text = next;
    cycle.cursor = editor.cursor;
    return;
  }
  // firstPress has to leave the first entry ending at the cursor, because that entry is remembered
  // without looking at what was really written. Otherwise the next press finds no match and
  // inserts again.
  firstPress();
  cycle.text = entries.front();
  cycle.cursor = editor.cursor;
}

}  // namespace

void cycleTrig(LineEditor& editor, std::u16string_view name) {
  // The three functions share one memory. After "sin(" a press of cos finds no entry of its own
  // list in it and so inserts "cos(" instead of replacing.
  const std::vector<std::u16string> entries{concat({name, u"("}), concat({name, u"⁻¹("}),
                                            concat({name, u"h("}), concat({name, u"h⁻¹("})};
  cycleThrough(editor, entries, {editor.memory.trigCycleText, editor.memory.trigCycleCursor},
               [&] { insertText(editor, entries.front()); });
}

void cyclePiEI(LineEditor& editor) {
  static const std::vector<std::u16string> entries{u"π", u"e", u"i"};
  cycleThrough(editor, entries, {editor.memory.piCycleText, editor.memory.piCycleCursor},
               [&] { insertText(editor, u"π"); });
}

void cycleExpTen(LineEditor& editor) {
  // The two-dimensional powers open a box; the cycle swaps what stands before its slot.
  static const std::vector<std::u16string> folio{concat({u"e", kExponentBoxOpening}),
                                                 concat({u"10", kExponentBoxOpening})};
  static const std::vector<std::u16string> classic{u"e^(", u"10^("};
  const bool isClassic = editor.layout == DisplayMode::classic;
  const auto& entries = isClassic ? classic : folio;
  cycleThrough(editor, entries, {editor.memory.expCycleText, editor.memory.expCycleCursor}, [&] {
    if (isClassic) {
      insertText(editor, entries.front());
      return;
    }
    // The whole empty box goes in first, then the cursor returns to just behind the box's opening,
    // where the remembered entry ends. A swap from e to 10 thus moves the cursor by one and keeps
    // the slot.
    insertText(editor, concat({u"e", kEmptyExponentBox}));
    editor.line().moveCursor(-lengthOf(kEmptyExponentBox) + kExponentBoxOpeningLength);
  });
}

void cycleFact(LineEditor& editor) {
  static const std::vector<std::u16string> entries{u"!", u" nCr ", u" nPr "};
  cycleThrough(editor, entries, {editor.memory.factCycleText, editor.memory.factCycleCursor}, [&] {
    // "ans" is no part of the entry, so later presses leave it as the left operand: "ans!" becomes
    // "ans nCr ".
    insertAnsIfNeeded(editor);
    insertText(editor, u"!");
  });
}

// The first of kUserVariables has to be "x", the text the first press inserts, since cycleThrough
// remembers the front of the list.
void cycleVariable(LineEditor& editor) {
  static const std::vector<std::u16string> entries(kUserVariables.begin(), kUserVariables.end());
  cycleThrough(editor, entries, {editor.memory.varCycleText, editor.memory.varCycleCursor},
               [&] { insertText(editor, u"x"); });
}

void cycleLnLog(LineEditor& editor) {
  const std::u16string_view input = editor.text;
  const int start = editor.memory.lnLogCycleStart;
  const bool classic = editor.layout == DisplayMode::classic;
  const bool continued = editor.memory.lnLogCycleText.has_value() && start >= 0 &&
                         start <= static_cast<int>(input.size());
  // A running cycle is judged from the entry's start. At the cursor, the base template this key
  // wrote would itself count as the surrounding part and select the wrong list.
  const int at = continued ? start : editor.cursor;
  const bool inPart = templateHolding(input, at) || innermostBoxAt(input, at);
  const auto& entries = classic ? kLnLogClassic : inPart ? kLnLogInPart : kLnLogFolio;
  const bool valid =
      editor.memory.lnLogCycleText && start >= 0 && start <= static_cast<int>(input.size()) &&
      input.substr(static_cast<std::size_t>(start)).starts_with(*editor.memory.lnLogCycleText) &&
      editor.cursor == start + editor.memory.lnLogCycleCaret;
  if (valid) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      // A remembered text that the current list lacks, for instance after a change of layout,
      // matches nothing here and falls through to a fresh insertion.
      if (entries[i].text != *editor.memory.lnLogCycleText) continue;
      const LnLogEntry& next = entries[(i + 1) % entries.size()];
      beginEdit(editor);
      EditLine line = editor.line();
      line.replace(start, static_cast<int>(entries[i].text.size()), next.text);
      line.setCursor(start + next.caret);
      editor.memory.lnLogCycleText.emplace(next.text);
      editor.memory.lnLogCycleCaret = next.caret;
      return;
    }
  }
  beginEdit(editor);
  // Copied before setCursor changes the editor's cursor, because the entry's start is stored from
  // it below.
  const int cursor = editor.cursor;
  const LnLogEntry& first = entries.front();
  EditLine line = editor.line();
  line.replace(cursor, 0, first.text);
  line.setCursor(cursor + first.caret);
  editor.memory.lnLogCycleText.emplace(first.text);
  editor.memory.lnLogCycleStart = cursor;
  editor.memory.lnLogCycleCaret = first.caret;
}

// Resetting the text is enough: a cursor or start left behind is ignored until a text is set
// again.
void forgetCycleStates(EditorMemory& memory, std::u16string_view key) {
  if (key != u"expcycle") memory.expCycleText.reset();
  if (key != u"pi") memory.piCycleText.reset();
  if (key != u"sin" && key != u"cos" && key != u"tan") memory.trigCycleText.reset();
  if (key != u"factcycle") memory.factCycleText.reset();
  if (key != u"lnlogcycle") memory.lnLogCycleText.reset();
  if (key != u"varcycle") memory.varCycleText.reset();
}

}  // namespace numeryx
