#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace numeryx {

// The error screen: a header row "Error" drawn inverse, then the message one line per row, then
// empty rows up to kErrorScreenMinRows. All rows are equally high and centred.
inline constexpr int kErrorScreenMinRows = 4;

struct ErrorRow {
  std::u16string text;
  bool header = false;
};

// The message is split at its line breaks; a line wider than `cellsPerRow` character cells is
// wrapped at its blanks (a single word wider than the row stays whole and is cut when drawn).
std::vector<ErrorRow> errorScreenRows(std::u16string_view message, int cellsPerRow);

}  // namespace numeryx
