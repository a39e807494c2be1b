#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QString>
#include <string_view>
#include <unordered_map>

#include "display/layout/layout_tree.h"

namespace numeryx {

// The LCD's fonts: DejaVu Sans Mono, falling back to DejaVu Sans for what it lacks, resolved for
// one paint device's resolution so that metrics and drawing agree. Fonts and their metrics are
// made once per size and weight.
class LcdFonts {
 public:
  // For painting on `device`, whose logical resolution turns the sizes (logical pixels) into
  // point sizes; the device must outlive the fonts.
  explicit LcdFonts(const QPaintDevice* device);

  struct Entry {
    QFont font;
    QFontMetricsF metrics;
  };
  const Entry& get(double size, int weight, double letterSpacing = 0);
  const Entry& get(const TextStyle& style) { return get(sizeOf(style), style.weight); }

  double sizeOf(const TextStyle& style) const { return style.size.value_or(defaultSize_); }
  void setDefaultSize(double size) { defaultSize_ = size; }
  // Whether these fonts still match the device's resolution (it changes between screens).
  bool matches(const QPaintDevice* device) const;

 private:
  const QPaintDevice* device_;
  double dpi_;
  double defaultSize_ = 14;
  std::unordered_map<long long, Entry> cache_;
};

// The text as drawn: the one calculator glyph the LCD fonts lack, the mixed-number separator
// "⎵", is drawn as the open-box "␣" that looks the same.
QString lcdText(std::u16string_view text);

QColor argb(std::uint32_t color);

}  // namespace numeryx
