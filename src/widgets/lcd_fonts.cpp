/*
 * Turns pixel sizes into point-sized fonts for one device and caches each with its metrics, so
 * that text is measured with the same font it is drawn with.
 */
#include "widgets/lcd_fonts.h"

#include <cmath>

namespace numeryx {
namespace {

QFont makeFont(double pointSize, int weight, double letterSpacing) {
  QFont font;
  font.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("DejaVu Sans")});
  font.setStyleHint(QFont::Monospace);
  font.setPointSizeF(pointSize);
  font.setWeight(static_cast<QFont::Weight>(weight));
  if (letterSpacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
  return font;
}

// A device reporting no usable resolution counts as 96 dpi, which also keeps the division in get()
// away from zero.
double logicalDpi(const QPaintDevice* device) {
  const int dpi = device->logicalDpiY();
  return dpi > 0 ? dpi : 96;
}

}  // namespace

LcdFonts::LcdFonts(const QPaintDevice* device) : device_(device), dpi_(logicalDpi(device)) {}

// Another device fails even at an equal resolution, since the cached metrics were made for
// `device_`.
bool LcdFonts::matches(const QPaintDevice* device) const {
  return device == device_ && logicalDpi(device) == dpi_;
}

// The returned reference survives later calls, because an unordered_map does not move its elements
// when it grows; a caller may hold two entries at once.
const LcdFonts::Entry& LcdFonts::get(double size, int weight, double letterSpacing) {
  // Sizes in hundredths of a pixel, spacing in tenths: finer than any visible difference.
  const long long key = (std::llround(size * 100) << 24) ^ (static_cast<long long>(weight) << 12) ^
                        std::llround(letterSpacing * 10);
  auto found = cache_.find(key);
  if (found == cache_.end()) {
    // Points are 1/72 inch: 14 pixels at 96 dpi become 10.5 points.
    const QFont font = makeFont(size * 72.0 / dpi_, weight, letterSpacing);
    found = cache_.emplace(key, Entry{font, QFontMetricsF(font, device_)}).first;
  }
  return found->second;
}

QString lcdText(std::u16string_view text) {
  QString out = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
  out.replace(QChar(0x23B5), QChar(0x2423));
  return out;
}

QColor argb(std::uint32_t color) { return QColor::fromRgba(color); }

}  // namespace numeryx
