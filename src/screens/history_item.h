#pragma once

#include <QString>
#include <vector>

#include "widgets/key_style.h"

namespace numeryx::detail {

// One entry of the key log: the key as pressed (not the function it ran).
struct HistoryItem {
  QString label;
  QString secondLabel;  // empty: none
  bool endsGroup = false;
  ButtonStyleKind kind = ButtonStyleKind::digit;

  bool operator==(const HistoryItem&) const = default;
};

using HistoryGroup = std::vector<HistoryItem>;

// Lines of the log, oldest first; each enter closes a line, and a line that enter has not
// closed yet comes last.
std::vector<HistoryGroup> groupKeyLog(const std::vector<HistoryItem>& log);

}  // namespace numeryx::detail
