#include "screens/history_item.h"

namespace numeryx::detail {

std::vector<HistoryGroup> groupKeyLog(const std::vector<HistoryItem>& log) {
  std::vector<HistoryGroup> groups;
  HistoryGroup current;
  for (const HistoryItem& item : log) {
    current.push_back(item);
    if (item.endsGroup) {
      groups.push_back(std::move(current));
      current.clear();
    }
  }
  if (!current.empty()) groups.push_back(std::move(current));
  return groups;
}

}  // namespace numeryx::detail
