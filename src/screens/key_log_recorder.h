#pragma once

#include <QString>
#include <vector>

#include "screens/history_item.h"
#include "screens/key_action.h"
#include "screens/key_log_panel.h"
#include "screens/key_sink.h"
#include "state/controller/calculator_controller.h"

namespace numeryx {

// The key log: every key sent to the calculator, with the keys that replay it, shown in the
// key-log panel.
class KeyLogRecorder {
 public:
  KeyLogRecorder(CalculatorController& controller, KeySink& sink, KeyLogPanel& panel);

  // Sends the action's key to the sink and logs it, marked as used with 2nd when it used up
  // an armed 2nd.
  void send(const KeyAction& action);

  const std::vector<detail::HistoryItem>& entries() const { return entries_; }
  void clear();
  // The log as numeryx-cli --keys takes it, one line per calculation.
  QString text() const;
  // Puts text() on the clipboard.
  void copy() const;
  // The keys of line `line` of the log (counted from the oldest, as the panel shows them), as
  // numeryx-cli --keys takes them.
  QString lineKeys(std::size_t line) const;
  void copyLineText(std::size_t line) const;
  // Puts the line's keys on the clipboard as a key picture in the calculator's theme.
  void copyLinePicture(std::size_t line) const;

 private:
  void add(const detail::HistoryItem& item);

  CalculatorController& controller_;
  KeySink& sink_;
  KeyLogPanel& panel_;
  std::vector<detail::HistoryItem> entries_;
};

}  // namespace numeryx
