/*
 * Flows the key log into rows of chips, measuring each chip by its text and wrapping at the given
 * width. One downward position y runs through all groups, so chips, dividers, line bands and the
 * total height come from a single pass.
 */
#include "screens/key_log_layout.h"

#include <QFontMetricsF>
#include <algorithm>

#include "widgets/key_faces.h"

namespace numeryx {

namespace {

constexpr qreal kLabelSize = 19;
constexpr qreal kLabelLineHeight = 1.1;

// The wider of the padded label and the strip text sets the width. The cap is 19 * 1.1 = 20.9 high
// plus its padding, with the strip and its gap above.
QSizeF chipSize(const detail::HistoryItem& item) {
  const qreal labelWidth = QFontMetricsF(chipLabelFont()).horizontalAdvance(item.label);
  // A used 2nd function is marked by a pill around its label.
  const qreal secondWidth = QFontMetricsF(chipSecondFont()).horizontalAdvance(chipStripText(item)) +
                            (item.second ? 2 * kChipMarkPadX : 0);
  const qreal capHeight = kLabelSize * kLabelLineHeight + 2 * kChipPadY;
  return {std::max(labelWidth + 2 * kChipPadX, secondWidth),
          kChipStrip + kChipStripGap + capHeight};
}

}  // namespace

QFont chipLabelFont() { return faceFont(kLabelSize, 700); }
QFont chipSecondFont() { return faceFont(11, 600); }

QString chipStripText(const detail::HistoryItem& item) {
  if (item.second && item.secondLabel.isEmpty()) return QStringLiteral("2nd");
  return item.secondLabel;
}

// The chips point into `groups`, which must stay alive and unchanged while the layout is used.
KeyLogLayout layoutKeyLog(const std::vector<detail::HistoryGroup>& groups, qreal width) {
  KeyLogLayout layout;
  const qreal left = kLogPadding;
  const qreal right = std::max(left, width - kLogPadding);
  qreal y = kLogPadding;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    if (g > 0) {
      layout.dividers.push_back(y + kDividerBand / 2);
      y += kDividerBand;
    }
    const qreal top = y;
    qreal x = left;
    qreal rowHeight = 0;
    for (const detail::HistoryItem& item : groups[g]) {
      const QSizeF size = chipSize(item);
      const qreal outer = size.height() + kChipBelow;
      // With room for 100, a spacing of 5 and chips of 60, the second would end at 125 and wraps.
      // The first chip of a row never wraps, however wide, or it would leave an empty row above.
      if (x > left && x + size.width() > right) {
        y += rowHeight + kChipSpacing;
        x = left;
        rowHeight = 0;
      }
      layout.chips.push_back({&item, QRectF(QPointF(x, y), size)});
      x += size.width() + kChipSpacing;
      rowHeight = std::max(rowHeight, outer);
    }
    y += rowHeight;
    // A band spans the full width and all wrapped rows of its group, but not the divider.
    layout.lines.emplace_back(0, top, width, y - top);
  }
  layout.height = y + kLogPadding;
  return layout;
}

}  // namespace numeryx
