#pragma once

#include <QColor>
#include <array>
#include <cstdint>
#include <string_view>

#include "state/controller/controller_types.h"

namespace numeryx {

struct ThemeLook {
  std::uint32_t body;
  std::uint32_t panel;
  std::uint32_t dot;
  std::u16string_view brand;
  bool logoHeader;  // the logo strip; else the model plate
  int headerHeight;
  int headerGap;  // between header and display
};

// Indexed by CalcTheme (original, ql). The display and the keypad look the same in both.
inline constexpr std::array<ThemeLook, 2> kThemes{{
    {0xFF101824, 0xFF1A2230, 0xFFE6332A, u"MORVANE DEVICES", false, 40, 8},
    {0xFF7A8088, 0xFF6A7078, 0xFF6EBCEC, u"QUENDRA LABWORKS", true, 56, 0},
}};

inline const ThemeLook& themeLook(CalcTheme theme) {
  return kThemes[static_cast<std::size_t>(theme)];
}

inline constexpr std::uint32_t kWindowBackground = 0xFF353A40;
inline constexpr std::uint32_t kSeedColor = 0xFF6EBCEC;

}  // namespace numeryx
