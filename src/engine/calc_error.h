#pragma once

#include <stdexcept>
#include <string>

#include "engine/messages/message.h"

namespace numeryx {

// Every failure of a calculation carries its message's identifier and the text the calculator
// shows unchanged, so the controller catches all of them as CalcError in one place.
class CalcError : public std::exception {
 public:
  explicit CalcError(MessageId id, std::u16string first = {}, std::u16string second = {})
      : CalcError(Message{id, std::move(first), std::move(second)}) {}
  explicit CalcError(Message cause) : cause_(std::move(cause)), message_(messageText(cause_)) {}

  MessageId id() const noexcept { return cause_.id; }
  const Message& cause() const noexcept { return cause_; }
  const std::u16string& message() const noexcept { return message_; }
  const char* what() const noexcept override { return "numeryx::CalcError"; }

 private:
  Message cause_;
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
