#pragma once

#include <span>
#include <string_view>

#include "state/views/convert/convert_state.h"

namespace numeryx {

// A conversion sub-menu: its title and the conversions in pairs (a conversion and its
// inverse), each named as the line writes it.
struct ConversionPage {
  std::u16string_view title;
  std::span<const std::u16string_view> items;
};

ConversionPage conversionPage(ConversionMenu menu);

}  // namespace numeryx
