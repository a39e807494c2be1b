#include "state/views/main/history_recall.h"

#include "state/text/input_text.h"
#include "state/text/template_syntax.h"

namespace numeryx {
namespace {

void recallPrevious(CalculatorState& state) {
  if (state.history.empty()) return;
  state.main.hiddenHistory = 0;
  if (state.main.recallIndex < static_cast<int>(state.history.size())) ++state.main.recallIndex;
}

void recallNext(CalculatorState& state) {
  if (state.main.recallIndex > 0) --state.main.recallIndex;
}

}  // namespace

void moveUp(CalculatorState& state) {
  const std::u16string_view text = state.input;
  const int p = state.cursor;
  // An empty part is entered at its start, a filled one behind its last character.
  const auto target = [&](int from, int to) { return isEmptyPart(text, from, to) ? from : to; };
  if (const auto m = findEnclosingMfrac(text, p); m && p > m->comma1) {
    state.cursor = p > m->comma2 ? target(m->comma1 + 1, m->comma2)
                                 : target(m->start + kMfracOpeningLength, m->comma1);
    return;
  }
  if (const auto f = findEnclosingFrac(text, p); f && p > f->comma) {
    state.cursor = target(f->start + kFracOpeningLength, f->comma);
    return;
  }
  recallPrevious(state);
}

void moveDown(CalculatorState& state) {
  const std::u16string_view text = state.input;
  const int p = state.cursor;
  if (const auto m = findEnclosingMfrac(text, p); m && p <= m->comma2) {
    state.cursor = p <= m->comma1 ? m->comma1 + 1 : m->comma2 + 1;
    return;
  }
  if (const auto f = findEnclosingFrac(text, p); f && p <= f->comma) {
    state.cursor = f->comma + 1;
    return;
  }
  recallNext(state);
}

}  // namespace numeryx
