#pragma once

#include <QString>
#include <vector>

#include "widgets/key_style.h"

namespace numeryx::detail {

// One entry of the key log: the key as pressed, whether its 2nd function was used, and the
// keys that replay it.
struct HistoryItem {
  QString label;
  QString secondLabel;  // empty: none
  bool endsGroup = false;
  ButtonStyleKind kind = ButtonStyleKind::digit;
  bool second = false;  // pressed with 2nd armed, which it used up
  // What numeryx-cli --keys takes to do the same: "2nd sin", "raw:lnlogcycle", "enter".
  QString keys;

  bool operator==(const HistoryItem&) const = default;
};

using HistoryGroup = std::vector<HistoryItem>;

// Lines of the log, oldest first; each enter closes a line, and a line that enter has not
// closed yet comes last.
std::vector<HistoryGroup> groupKeyLog(const std::vector<HistoryItem>& log);

// The log as numeryx-cli --keys takes it: one line of keys per group. A 2nd still armed that
// no key has used yet comes last, so that the text replays to the same state.
QString keyLogText(const std::vector<HistoryItem>& log, bool secondArmed = false);

}  // namespace numeryx::detail
