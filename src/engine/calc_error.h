#pragma once

#include <stdexcept>
#include <string>

namespace numeryx {

// Every failure of a calculation carries one message that the calculator shows unchanged, so the
// controller catches all of them as CalcError in one place.
class CalcError : public std::exception {
 public:
  explicit CalcError(std::u16string message) : message_(std::move(message)) {}

  const std::u16string& message() const noexcept { return message_; }
  const char* what() const noexcept override { return "numeryx::CalcError"; }

 private:
  std::u16string message_;
};

// A failure of lexing, parsing or evaluating a line.
class EvalError : public CalcError {
 public:
  using CalcError::CalcError;
};

// A failure of complex arithmetic (division by exactly zero).
class ComplexError : public CalcError {
 public:
  using CalcError::CalcError;
};

// A failure of the statistics module (bad parameters or data).
class StatComputeError : public CalcError {
 public:
  using CalcError::CalcError;
};

}  // namespace numeryx
