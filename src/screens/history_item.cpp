/*
 * Splits the flat key log into lines at each entry that ends a group and joins the entries' keys
 * into replayable text. The keys 1, enter, 2 give the lines "1 enter" and "2".
 */
#include "screens/history_item.h"

#include <QStringList>

namespace numeryx::detail {

std::vector<HistoryGroup> groupKeyLog(const std::vector<HistoryItem>& log) {
  std::vector<HistoryGroup> groups;
  HistoryGroup current;
  for (const HistoryItem& item : log) {
    current.push_back(item);
    if (item.endsGroup) {
      groups.push_back(std::move(current));
      // A moved-from vector has no promised content, so it is emptied before reuse.
      current.clear();
    }
  }
  if (!current.empty()) groups.push_back(std::move(current));
  return groups;
}

QString keyLogText(const std::vector<HistoryItem>& log, bool secondArmed) {
  QStringList lines;
  for (const HistoryGroup& group : groupKeyLog(log)) {
    QStringList keys;
    for (const HistoryItem& item : group) keys << item.keys;
    lines << keys.join(u' ');
  }
  if (secondArmed) {
    // After a closed line, or in an empty log, 2nd starts a line; otherwise it extends the open
    // one, as in "2 2nd".
    if (log.empty() || log.back().endsGroup) {
      lines << QStringLiteral("2nd");
    } else {
      lines.back() += QStringLiteral(" 2nd");
    }
  }
  return lines.join(u'\n');
}

}  // namespace numeryx::detail
