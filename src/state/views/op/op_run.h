#pragma once

#include "state/controller/key_context.h"

namespace numeryx {

// The op key (2nd )): the stored operation applied to the line, or on an empty line to the last
// result, as a numbered history entry. Nothing happens without a stored operation or without a
// base; a failure sets errorMessage and leaves the line, the history and the count.
void runStoredOp(KeyContext& context);

}  // namespace numeryx
