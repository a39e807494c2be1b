#pragma once

#include <string_view>

#include "state/controller/key_context.h"

namespace numeryx {

// The first result row in view: two above the selection, kept within the rows there are.
inline constexpr int kResultRowsInView = 3;
int resultsTopRow(int selected, int rowCount);

void handleStatResultsKey(KeyContext& context, std::u16string_view key);

}  // namespace numeryx
