#include "state/views/op/op_editor.h"

#include <algorithm>
#include <array>

#include "state/controller/key_table.h"
#include "state/text/edit_line.h"

namespace numeryx {
namespace {

struct OpKeyText {
  std::u16string_view key;
  std::u16string_view text;
};

constexpr auto kOpKeyTexts = std::to_array<OpKeyText>({
    {u"0", u"0"},         {u"1", u"1"},         {u"2", u"2"},        {u"3", u"3"},
    {u"4", u"4"},         {u"5", u"5"},         {u"6", u"6"},        {u"7", u"7"},
    {u"8", u"8"},         {u"9", u"9"},         {u".", u"."},        {u"+", u"+"},
    {u"-", u"-"},         {u"(", u"("},         {u")", u")"},        {u"neg", u"-"},
    {u"*", u"*"},         {u"/", u"/"},         {u"power", u"^"},    {u"square", u"^2"},
    {u"sqrt", u"√("},     {u"nthroot", u"√("},  {u"pi", u"π"},       {u"ans", u"ans"},
    {u"sin", u"sin("},    {u"cos", u"cos("},    {u"tan", u"tan("},   {u"asin", u"sin⁻¹("},
    {u"acos", u"cos⁻¹("}, {u"atan", u"tan⁻¹("}, {u"varcycle", u"x"}, {u"percent", u"%"},
    {u"EE", u"E"},
});

void leaveEditor(CalculatorState& state) {
  state.opEdit.saved = false;
  state.view = CalcView::main;
}

void editKey(CalculatorState& state, std::u16string_view key) {
  OpEditState& edit = state.opEdit;
  EditLine line(edit.text, edit.cursor);
  if (key == u"clear") {
    state.storedOp.clear();
    edit.text.clear();
    edit.cursor = 0;
  } else if (key == u"enter" || key == u"down") {
    state.storedOp = edit.text;
    state.opCount = 0;
    edit.saved = true;
  } else if (key == u"quit" || key == u"on") {
    leaveEditor(state);
  } else if (key == u"delete") {
    line.eraseBeforeCursor();
  } else if (key == u"left" || key == u"right") {
    line.moveCursor(key == u"left" ? -1 : 1);
  } else if (line.size() < kOpTextLimit) {
    // The limit is checked before a piece is added, so a long piece may pass it once.
    if (const auto text = opKeyText(key)) line.insert(*text);
  }
}

}  // namespace

void openOpEditor(CalculatorState& state) {
  state.opEdit.text = state.storedOp;
  state.opEdit.cursor = static_cast<int>(state.storedOp.size());
  state.opEdit.saved = false;
  state.view = CalcView::setOpEdit;
}

std::optional<std::u16string_view> opKeyText(std::u16string_view key) {
  if (key.starts_with(kLiteralPrefix)) return key.substr(kLiteralPrefix.size());
  if (const auto name = typedVariable(key)) return name;
  const auto* found = std::ranges::find(kOpKeyTexts, key, &OpKeyText::key);
  if (found == kOpKeyTexts.end()) return std::nullopt;
  return found->text;
}

void handleOpEditKey(KeyContext& context, std::u16string_view key) {
  CalculatorState& state = context.state;
  if (state.opEdit.saved) {
    if (key == u"enter" || key == u"down" || key == u"quit" || key == u"on") leaveEditor(state);
    return;
  }
  editKey(state, key);
  return;
}

}  // namespace numeryx
