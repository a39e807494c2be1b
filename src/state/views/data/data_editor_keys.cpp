/*
 * Handles the keys of the list editor: moving between cells, typing a value, storing it and
 * deleting it. The entry line either shows the stored value of its cell (bufferLoaded) or holds
 * what the user has typed, and most keys act according to which it is. Cursor moves go through
 * moveTo, which bounds the position and reloads the entry line, so cell and line stay in step.
 * Enter evaluates typed text, stores the value and moves down a row.
 */
#include "state/views/data/data_editor_keys.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/messages/message_catalog.h"
#include "state/controller/evaluation_service.h"
#include "state/controller/refused_key.h"
#include "state/controller/view_line_keys.h"
#include "state/format/number_format.h"
#include "state/views/stat/stat_menu.h"

namespace numeryx {
namespace {

std::vector<double>& currentList(CalculatorState& state) {
  return state.dataLists[static_cast<std::size_t>(state.dataEditor.list)];
}

int currentLength(CalculatorState& state) { return static_cast<int>(currentList(state).size()); }

void loadBufferFromCell(CalculatorState& state) {
  DataEditorState& editor = state.dataEditor;
  const std::vector<double>& list = currentList(state);
  // The row just behind the last value has nothing to show, so it starts with an empty line that
  // counts as not loaded.
  if (editor.row < static_cast<int>(list.size())) {
    editor.entry.clear();
    editor.entry.text =
        formatNumber(list[static_cast<std::size_t>(editor.row)],
                     FormatOptions{state.modes.notationMode, state.modes.fixDigits});
    editor.entry.cursor = static_cast<int>(editor.entry.text.size());
    editor.bufferLoaded = true;
  } else {
    editor.entry.clear();
    editor.bufferLoaded = false;
  }
}

// Drops the shown value so that typing replaces it rather than adding to it; text already being
// typed is kept.
void ensureBufferFresh(DataEditorState& editor) {
  if (!editor.bufferLoaded) return;
  editor.entry.clear();
  editor.bufferLoaded = false;
}

void moveTo(CalculatorState& state, int list, int row) {
  state.dataEditor.list = std::clamp(list, 0, 2);
  // The list is set first because the row is bounded by the length of the new list: going from row
  // 5 to a list of two values lands on row 2, its empty row.
  state.dataEditor.row = std::clamp(row, 0, currentLength(state));
  loadBufferFromCell(state);
}

// An untouched cell is not read back from its shown text, so a value shown rounded keeps
// every digit.
void moveBy(CalculatorState& state, std::u16string_view arrow) {
  const DataEditorState& editor = state.dataEditor;
  if (arrow == u"up" || arrow == u"down") {
    moveTo(state, editor.list, editor.row + (arrow == u"up" ? -1 : 1));
  } else {
    moveTo(state, editor.list + (arrow == u"left" ? -1 : 1), editor.row);
  }
}

// False when the list is full; errorMessage then says so, and the cursor stays.
bool storeDataValue(CalculatorState& state, double value) {
  std::vector<double>& list = currentList(state);
  const int row = state.dataEditor.row;
  // Overwriting is allowed in a full list; the limit applies to appending alone.
  if (row < static_cast<int>(list.size())) {
    list[static_cast<std::size_t>(row)] = value;
  } else if (static_cast<int>(list.size()) >= kDataListLimit) {
    state.errorMessage = messageText(MessageId::listFull);
    return false;
  } else {
    list.push_back(value);
  }
  // After an append, row + 1 is the new empty row, ready for the next value.
  moveTo(state, state.dataEditor.list, row + 1);
  return true;
}

// A typed text is evaluated; when it has no value the error screen says why and the text stays
// for mending.
void commitCell(KeyContext& context) {
  CalculatorState& state = context.state;
  DataEditorState& editor = state.dataEditor;
  // Enter on a shown value or an empty line just moves down, leaving the list unchanged.
  if (editor.bufferLoaded || editor.entry.empty()) {
    moveTo(state, editor.list, editor.row + 1);
    return;
  }
  const std::optional<double> value = evaluateDecimalValue(context, editor.entry.text);
  if (value) storeDataValue(state, *value);
}

void clearKey(CalculatorState& state) {
  DataEditorState& editor = state.dataEditor;
  // The first clear empties the line and leaves the stored value alone; a second one, on the empty
  // line, deletes the value and moves later ones up. On the empty row there is nothing to delete.
  if (!editor.entry.empty()) {
    editor.entry.clear();
    editor.bufferLoaded = false;
    return;
  }
  std::vector<double>& list = currentList(state);
  if (editor.row < static_cast<int>(list.size())) list.erase(list.begin() + editor.row);
}

}  // namespace

void openDataEditor(CalculatorState& state) {
  state.view = CalcView::dataEditor;
  // Going through moveTo also brings a remembered row back into range when the list has become
  // shorter since the last visit.
  moveTo(state, state.dataEditor.list, state.dataEditor.row);
}

// While a value is being typed the arrows move in its line (▲ ▼ between stacked parts); else
// they move between the cells.
void handleDataEditorKey(KeyContext& context, std::u16string_view key) {
  CalculatorState& state = context.state;
  DataEditorState& editor = state.dataEditor;
  // A loaded value does not count as typing, so the arrows leave its cell at once.
  const bool typing = !editor.bufferLoaded && !editor.entry.empty();
  const bool arrow = key == u"up" || key == u"down" || key == u"left" || key == u"right";
  if (key == u"clear") {
    clearKey(state);
  } else if (key == u"enter") {
    commitCell(context);
  } else if (key == u"home" || key == u"end") {
    moveTo(state, editor.list, key == u"home" ? 0 : currentLength(state));
  } else if (key == u"on" || key == u"quit") {
    state.view = CalcView::main;
  } else if (key == u"statdistr") {
    openStatMenu(state);
  } else if (arrow && !typing) {
    moveBy(state, key);
  } else {
    if (!arrow) ensureBufferFresh(editor);
    const EditorKeyResult typed = editViewLine(context, key);
    // The move reloads the entry line from the new cell, so text typed so far is dropped without
    // being stored.
    if (typed == EditorKeyResult::stacked) moveBy(state, key);
    if (typed == EditorKeyResult::notEditing) refuseKey(state);
  }
}

}  // namespace numeryx
