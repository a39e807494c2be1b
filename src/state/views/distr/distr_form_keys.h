#pragma once

#include <string_view>

#include "state/controller/key_context.h"

namespace numeryx {

// The choice of SINGLE, LIST or ALL before a binomial or Poisson form.
KeyResult handleDistrModeSelectKey(KeyContext& context, std::u16string_view rawKey);

// The form: typing into the selected field, moving between the fields, and on the last field
// the computation.
KeyResult handleDistrFormKey(KeyContext& context, std::u16string_view rawKey);

}  // namespace numeryx
