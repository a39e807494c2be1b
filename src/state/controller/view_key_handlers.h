#pragma once

#include "state/controller/controller_types.h"
#include "state/controller/key_context.h"
#include "state/controller/second_policy.h"

namespace numeryx {

// How a view receives its keys: the handler, the handler of pressRaw's keys when the view has
// its own (they then bypass 2nd; otherwise pressRaw's keys take the policy as press's do), and
// its 2nd policy.
struct ViewKeys {
  CalcView view;
  KeyHandler handler;
  KeyHandler rawHandler;
  SecondPolicy second;
};

const ViewKeys& viewKeys(CalcView view);

}  // namespace numeryx
