#include "screens/key_log_recorder.h"

#include <QClipboard>
#include <QGuiApplication>

namespace numeryx {

KeyLogRecorder::KeyLogRecorder(CalculatorController& controller, KeySink& sink, KeyLogPanel& panel)
    : controller_(controller), sink_(sink), panel_(panel) {}

void KeyLogRecorder::send(const KeyAction& action) {
  const bool armed = controller_.state().shift;
  if (action.raw) {
    sink_.pressRaw(action.id);
  } else {
    sink_.press(action.id);
  }
  if (!action.log) return;
  add(armed && !controller_.state().shift ? usedWithSecond(*action.log) : *action.log);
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
