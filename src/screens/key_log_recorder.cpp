#include "screens/key_log_recorder.h"

#include <QClipboard>
#include <QGuiApplication>

namespace numeryx {

KeyLogRecorder::KeyLogRecorder(CalculatorController& controller, KeySink& sink, KeyLogPanel& panel)
    : controller_(controller), sink_(sink), panel_(panel) {}

void KeyLogRecorder::send(const KeyAction& action) {
  const KeyOutcome outcome = action.raw ? sink_.pressRaw(action.id) : sink_.press(action.id);
  if (!action.log) return;
  add(outcome.secondUsed ? usedWithSecond(*action.log) : *action.log);
}

void KeyLogRecorder::add(const detail::HistoryItem& item) {
  entries_.push_back(item);
  panel_.setLog(entries_);
  panel_.followNewest();
}

void KeyLogRecorder::clear() {
  if (entries_.empty()) return;
  entries_.clear();
  panel_.setLog(entries_);
}

QString KeyLogRecorder::text() const {
  return detail::keyLogText(entries_, controller_.state().shift);
}

void KeyLogRecorder::copy() const {
  if (entries_.empty()) return;
  QGuiApplication::clipboard()->setText(text() + u'\n');
}

}  // namespace numeryx
