#pragma once

#include <functional>
#include <string_view>

#include "engine/random_source.h"
#include "state/controller/calculator_state.h"

namespace numeryx {

// What a view's key handler works on: the state, the generator that the controller shares
// with every engine it builds, and the way to the lasting store, which a reset empties at once
// (empty without a store).
struct KeyContext {
  CalculatorState& state;
  RandomSource& random;
  std::function<void()> forgetStoredState = nullptr;
};

// Whether the view consumed its key or the keys common to all views are to see it.
enum class KeyResult { consumed, unhandled };

// A view's key handler. It changes the state only: the controller notifies once afterwards, and
// a failure becomes errorMessage instead of an exception.
using KeyHandler = KeyResult (*)(KeyContext& context, std::u16string_view rawKey);

}  // namespace numeryx
