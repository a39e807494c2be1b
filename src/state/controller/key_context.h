#pragma once

#include <string_view>

#include "engine/random_source.h"
#include "state/controller/calculator_state.h"

namespace numeryx {

// What a view's key handler works on: the state and the generator that the controller shares
// with every engine it builds.
struct KeyContext {
  CalculatorState& state;
  RandomSource& random;
};

// Whether the view consumed its key or the keys common to all views are to see it.
enum class KeyResult { consumed, unhandled };

// A view's key handler. It changes the state only: the controller notifies once afterwards, and
// a failure becomes errorMessage instead of an exception.
using KeyHandler = KeyResult (*)(KeyContext& context, std::u16string_view rawKey);

}  // namespace numeryx
