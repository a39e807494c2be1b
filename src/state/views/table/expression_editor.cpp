/*
 * Edits plain expression text for the function editor and the evaluator. Ordinary keys are looked
 * up in a table of pieces and written by editExpression, while the variable key has its own path,
 * which may replace the letter before the cursor. An EditLine works directly on the text and
 * cursor it is given, so an edit needs no writing back. insertMode decides whether the pieces of
 * ordinary keys push the text along or overwrite it.
 */
#include "state/views/table/expression_editor.h"

#include <algorithm>
#include <array>

#include "state/controller/key_table.h"

namespace numeryx {
namespace {

struct KeyPiece {
  std::u16string_view key;
  std::u16string_view piece;
};

constexpr auto kPieces = std::to_array<KeyPiece>({
    {u"0", u"0"},      {u"1", u"1"},       {u"2", u"2"},        {u"3", u"3"},
    {u"4", u"4"},      {u"5", u"5"},       {u"6", u"6"},        {u"7", u"7"},
    {u"8", u"8"},      {u"9", u"9"},       {u".", u"."},        {u"+", u"+"},
    {u"-", u"-"},      {u"*", u"*"},       {u"/", u"/"},        {u"(", u"("},
    {u")", u")"},      {u"^", u"^"},       {u"neg", u"-"},      {u"square", u"^2"},
    {u"power", u"^("}, {u"sin", u"sin("},  {u"cos", u"cos("},   {u"tan", u"tan("},
    {u"comma", u","},  {u"percent", u"%"}, {u"pi", u"π"},       {u"e", u"e"},
    {u"i", u"i"},      {u"ans", u"ans"},   {u"sqrt", u"sqrt("}, {u"ln", u"ln("},
    {u"log", u"log("}, {u"EE", u"E"},
});

}  // namespace

std::optional<std::u16string_view> exprInsertForKey(std::u16string_view key) {
  // This view points into `key` itself, not into the table, so it must be used while the key's
  // text is alive.
  if (key.starts_with(kLiteralPrefix)) return key.substr(kLiteralPrefix.size());
  const auto* found = std::ranges::find(kPieces, key, &KeyPiece::key);
  if (found == kPieces.end()) return std::nullopt;
  return found->piece;
}

void cycleVariable(EditLine& line, VariableCycle& cycle) {
  const int cursor = line.cursor();
  const auto* current =
      std::ranges::find(kUserVariables, std::u16string_view(cycle.last.value_or(u"")));
  // The letter counts as just written only if the cursor is where the last press left it and the
  // text before it still ends in that letter. Without both tests the key could change a letter the
  // user had finished with, or other text altogether.
  const bool justWritten = current != kUserVariables.end() && cursor == cycle.position &&
                           cursor > 0 &&
                           std::u16string_view(line.text())
                               .substr(0, static_cast<std::size_t>(cursor))
                               .ends_with(*current);
  if (justWritten) {
    const auto* next = current + 1 == kUserVariables.end() ? kUserVariables.begin() : current + 1;
    // In 2*x with the cursor at 3, the cursor steps back to 2 and one character is swapped, which
    // gives 2*y.
    line.setCursor(cursor - static_cast<int>(current->size()));
    line.replaceAtCursor(static_cast<int>(current->size()), *next);
    cycle.last.emplace(*next);
  } else {
    line.insert(kUserVariables.front());
    cycle.last.emplace(kUserVariables.front());
  }
  // Taken after the edit, because the next press compares its cursor with this position.
  cycle.position = line.cursor();
}

void typeVariable(EditLine& line, VariableCycle& cycle, std::u16string_view name) {
  line.insert(name);
  cycle.last.reset();
}

void insertIntoEditor(CalculatorState& state, CalcView editor, std::u16string_view text) {
  if (editor == CalcView::tableEditFn) {
    EditLine(state.table.editText, state.table.editCursor).insert(text, !state.insertMode);
  } else if (editor == CalcView::exprEdit) {
    EditLine(state.expr.text, state.expr.cursor).insert(text, !state.insertMode);
  }
}

bool editExpression(CalculatorState& state, EditLine& line, std::u16string_view key) {
  if (key == u"left" || key == u"right") {
    line.moveCursor(key == u"left" ? -1 : 1);
  } else if (key == u"delete") {
    line.eraseBeforeCursor();
  } else if (key == u"insert") {
    state.insertMode = !state.insertMode;
  } else if (const std::optional<std::u16string_view> piece = exprInsertForKey(key)) {
    line.insert(*piece, !state.insertMode);
  } else {
    return false;
  }
  return true;
}

}  // namespace numeryx
