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

// ▲ and ▼ leave a stacked part for the one above or below it, walking out through the
// fractions around the cursor until one of them has such a part; only then the history.
void moveUp(CalculatorState& state) {
  const std::u16string_view text = state.input;
  // An empty part is entered at its start, a filled one behind its last character.
  const auto target = [&](int from, int to) { return isEmptyPart(text, from, to) ? from : to; };
  for (int p = state.cursor;;) {
    const auto m = findEnclosingMfrac(text, p);
    const auto f = findEnclosingFrac(text, p);
    if (m && (!f || m->start > f->start)) {
      if (p > m->comma1) {
        state.cursor = p > m->comma2 ? target(m->comma1 + 1, m->comma2)
                                     : target(m->start + kMfracOpeningLength, m->comma1);
        return;
      }
      p = m->start;
    } else if (f) {
      if (p > f->comma) {
        state.cursor = target(f->start + kFracOpeningLength, f->comma);
        return;
      }
      p = f->start;
    } else {
      break;
    }
  }
  recallPrevious(state);
}

void moveDown(CalculatorState& state) {
  const std::u16string_view text = state.input;
  for (int p = state.cursor;;) {
    const auto m = findEnclosingMfrac(text, p);
    const auto f = findEnclosingFrac(text, p);
    if (m && (!f || m->start > f->start)) {
      if (p <= m->comma2) {
        state.cursor = p <= m->comma1 ? m->comma1 + 1 : m->comma2 + 1;
        return;
      }
      p = m->start;
    } else if (f) {
      if (p <= f->comma) {
        state.cursor = f->comma + 1;
        return;
      }
      p = f->start;
    } else {
      break;
    }
  }
  recallNext(state);
}

}  // namespace numeryx
