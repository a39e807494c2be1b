#pragma once

#include <string_view>

#include "state/controller/key_context.h"

namespace numeryx {

// The choice of SINGLE, LIST or ALL before a binomial or Poisson form.
void handleDistrModeSelectKey(KeyContext& context, std::u16string_view key);

// The form: typing into the selected field, moving between the fields, and on the last field
// the computation.
void handleDistrFormKey(KeyContext& context, std::u16string_view key);

}  // namespace numeryx
