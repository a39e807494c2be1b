#pragma once

#include <exception>
#include <optional>
#include <string>

#include "engine/calc_error.h"
#include "engine/utf8.h"
#include "state/controller/calculator_state.h"

namespace numeryx {

// Runs `work`; the message of its failure, of any kind, or nothing when it succeeded.
template <typename Work>
std::optional<std::u16string> failureOf(Work&& work) {
  try {
    work();
    return std::nullopt;
  } catch (const CalcError& error) {
    return error.message();
  } catch (const std::exception& error) {
    return fromUtf8(error.what());
  }
}

// Runs `work`; a failure of any kind becomes errorMessage instead of leaving the key's handler.
// False when it failed.
template <typename Work>
bool reportingFailure(CalculatorState& state, Work&& work) {
  std::optional<std::u16string> failure = failureOf(std::forward<Work>(work));
  if (!failure) return true;
  state.errorMessage = std::move(failure);
  return false;
}

}  // namespace numeryx
