/*
 * Finds the line editor for the input a view shows, built on that input's own text, cursor and
 * memory together with the insert mode and layout common to the whole state. editorOf chooses the
 * input and leaves the main line to mainLine; startEditing builds on it for callers that always
 * need a line to write into.
 */
#include "state/controller/view_editors.h"

#include "state/views/main/main_line.h"

namespace numeryx {
namespace {

// Outside the main line numbers read decimal and nothing stands in for a missing operand.
LineEditor editorFor(CalculatorState& state, std::u16string& text, int& cursor,
                     EditorMemory& memory) {
  return {.text = text,
          .cursor = cursor,
          .memory = memory,
          .insertMode = state.insertMode,
          .layout = state.modes.displayMode,
          .base = NumberBase::dec};
}

// A value field: what is typed into a form's number, the table's start, a list cell.
LineEditor fieldEditor(CalculatorState& state, FieldEdit& field) {
  return editorFor(state, field.text, field.cursor, field.memory);
}

}  // namespace

std::optional<LineEditor> editorOf(CalculatorState& state, CalcView view) {
  switch (view) {
    case CalcView::main:
      return mainLine(state);
    case CalcView::tableEditFn:
      return editorFor(state, state.table.editText, state.table.editCursor, state.table.editMemory);
    case CalcView::exprEdit:
      return editorFor(state, state.expr.text, state.expr.cursor, state.expr.memory);
    case CalcView::setOpEdit:
      return editorFor(state, state.opEdit.text, state.opEdit.cursor, state.opEdit.memory);
    case CalcView::distrForm:
      return fieldEditor(state, state.distr.edit);
    case CalcView::tableSetup:
      return fieldEditor(state, state.table.setupEdit);
    case CalcView::tableView:
      return fieldEditor(state, state.table.askXEdit);
    case CalcView::dataEditor:
      return fieldEditor(state, state.dataEditor.entry);
    case CalcView::exprPrompt:
      return fieldEditor(state, state.expr.promptEdit);
    // Views without an input, such as the menus, end here. So does a view added later without a
    // case of its own, and its keys then find no line to edit.
    default:
      return std::nullopt;
  }
}

LineEditor startEditing(CalculatorState& state, CalcView view) {
  // editorOf would answer for the main view too, but without beginLineEdit, so that view is kept
  // out of this branch. A view that has no editor falls through to the main line as well.
  if (view != CalcView::main) {
    if (auto editor = editorOf(state, view)) return *editor;
  }
  // Comes before the editor is built, so the history selection has ended by the time the caller
  // writes.
  beginLineEdit(state);
  return mainLine(state);
}

}  // namespace numeryx
