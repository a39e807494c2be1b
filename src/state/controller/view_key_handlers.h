#pragma once

#include "state/controller/controller_types.h"
#include "state/controller/key_context.h"

namespace numeryx {

// The handler that receives the keys of `view` (press, and pressRaw outside the main view).
KeyHandler viewKeyHandler(CalcView view);

}  // namespace numeryx
