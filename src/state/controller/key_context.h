#pragma once

#include <functional>
#include <string_view>

#include "engine/random_source.h"
#include "state/controller/calculator_state.h"

namespace numeryx {

// What a view's key handler works on: the state, the generator that the controller shares
// with every engine it builds, the way to the lasting store, which a reset empties at once
// (empty without a store), and the key as it was pressed, before an armed 2nd turned it into
// its 2nd function.
struct KeyContext {
  CalculatorState& state;
  RandomSource& random;
  std::function<void()> forgetStoredState = nullptr;
  std::u16string_view typedKey = {};
};

// A view's key handler: `key` is the key as the view's 2nd policy hands it over. It changes
// the state only: the controller notifies once afterwards, and a failure becomes errorMessage
// instead of an exception.
using KeyHandler = void (*)(KeyContext& context, std::u16string_view key);

}  // namespace numeryx
