#pragma once

#include <QFont>
#include <QRectF>
#include <vector>

#include "screens/history_item.h"

namespace numeryx {

// Where the key log's entries and dividers go in a list `width` wide: each line of the log
// flows over as many rows as it needs, and a divider separates consecutive lines.
struct KeyLogLayout {
  struct Chip {
    const detail::HistoryItem* item;
    QRectF rect;  // the 2nd-label strip, the gap and the entry's cap, without the space below
  };
  std::vector<Chip> chips;
  std::vector<qreal> dividers;  // the y of each divider line
  std::vector<QRectF> lines;    // the band of each line of the log, across the list
  qreal height = 0;
};

inline constexpr qreal kLogPadding = 8;
inline constexpr qreal kChipSpacing = 6;
inline constexpr qreal kDividerBand = 10;
inline constexpr qreal kChipStrip = 16;
inline constexpr qreal kChipStripGap = 3;
inline constexpr qreal kChipPadX = 14;
inline constexpr qreal kChipPadY = 10;
inline constexpr qreal kChipBelow = 4;

inline constexpr qreal kChipMarkPadX = 4;

QFont chipLabelFont();
QFont chipSecondFont();
// The text of the strip above an entry: its 2nd label, or "2nd" when a key without one used
// up an armed 2nd.
QString chipStripText(const detail::HistoryItem& item);

KeyLogLayout layoutKeyLog(const std::vector<detail::HistoryGroup>& groups, qreal width);

}  // namespace numeryx
