#pragma once

#include <string>
#include <string_view>

namespace numeryx {

// Lower-cases the letters identifiers may contain (ASCII, Latin-1, Latin Extended-A and Greek);
// every other code unit is kept.
std::u16string toLowerCase(std::u16string_view text);

}  // namespace numeryx
