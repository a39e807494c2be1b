/*
 * Sends keys on to the sink, appends their log entries to its own list and hands the panel the
 * whole list after each change. Lines are not stored: they are regrouped on demand with the same
 * function the panel uses, so a line number from the panel means the same line here.
 */
#include "screens/key_log_recorder.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStringList>

#include "screens/key_picture.h"

namespace numeryx {

KeyLogRecorder::KeyLogRecorder(CalculatorController& controller, KeySink& sink, KeyLogPanel& panel)
    : controller_(controller), sink_(sink), panel_(panel) {}

void KeyLogRecorder::send(const KeyAction& action) {
  // The key goes first, because only its outcome tells whether an armed 2nd was used up. Actions
  // without a log entry are sent all the same.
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

QString KeyLogRecorder::lineKeys(std::size_t line) const {
  const std::vector<detail::HistoryGroup> lines = detail::groupKeyLog(entries_);
  // A line past the end yields an empty string, which copyLineText takes as nothing to copy,
  // leaving the clipboard as it was.
  if (line >= lines.size()) return {};
  QStringList keys;
  for (const detail::HistoryItem& item : lines[line]) keys << item.keys;
  return keys.join(u' ');
}

void KeyLogRecorder::copyLineText(std::size_t line) const {
  const QString keys = lineKeys(line);
  if (!keys.isEmpty()) QGuiApplication::clipboard()->setText(keys + u'\n');
}

void KeyLogRecorder::copyLinePicture(std::size_t line) const {
  // Every logged entry names keys of the keypad, so none is unknown.
  const KeypadPresses presses = pressesForKeys(lineKeys(line).toStdU16String());
  if (presses.presses.empty()) return;
  const KeyPicture picture(presses.presses, controller_.state().theme);
  QGuiApplication::clipboard()->setImage(picture.image());
}

}  // namespace numeryx
