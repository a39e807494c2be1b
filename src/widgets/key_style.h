/*
 * Maps a key's kind to its colours through a table read by position, so reordering or extending
 * ButtonStyleKind means changing kKeyColors with it. Colours are 0xAARRGGBB, the layout
 * QColor::fromRgba reads.
 */
#pragma once

#include <QColor>
#include <array>
#include <cstdint>

#include "display/keypad/key_look.h"

namespace numeryx {

struct KeyColors {
  std::uint32_t cap;
  std::uint32_t label;
};

// Indexed by ButtonStyleKind, in declaration order.
inline constexpr std::array<KeyColors, 5> kKeyColors{{
    {0xFF6EBCEC, 0xFFFFFFFF},
    {0xFF1A2331, 0xFFFFFFFF},
    {0xFFE7E7E2, 0xFF101820},
    {0xFF6EBCEC, 0xFFFFFFFF},
    {0xFF555A60, 0xFFFFFFFF},
}};

inline constexpr std::uint32_t kShiftActiveCap = 0xFF4FA6E0;
inline constexpr std::uint32_t kSecondLabelColor = 0xFF6EBCEC;
inline constexpr std::uint32_t kGlowColor = 0xFFFF8000;

// Only a shift key changes when active; other kinds ignore the flag. The index is not checked, so
// `kind` must have an entry in the table.
inline QColor capColor(ButtonStyleKind kind, bool active = false) {
  if (kind == ButtonStyleKind::shift && active) return QColor::fromRgba(kShiftActiveCap);
  return QColor::fromRgba(kKeyColors[static_cast<int>(kind)].cap);
}

inline QColor labelColor(ButtonStyleKind kind) {
  return QColor::fromRgba(kKeyColors[static_cast<int>(kind)].label);
}

}  // namespace numeryx
