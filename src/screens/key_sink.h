#pragma once

#include <string_view>

#include "state/controller/calculator_controller.h"

namespace numeryx {

// Where the keypad sends its identifiers: the controller, or a recorder in front of it.
class KeySink {
 public:
  virtual ~KeySink() = default;
  virtual KeyOutcome press(std::u16string_view id) = 0;
  virtual KeyOutcome pressRaw(std::u16string_view id) = 0;
  virtual void clearShift() = 0;
};

class ControllerKeySink : public KeySink {
 public:
  explicit ControllerKeySink(CalculatorController& controller) : controller_(controller) {}
  KeyOutcome press(std::u16string_view id) override { return controller_.press(id); }
  KeyOutcome pressRaw(std::u16string_view id) override { return controller_.pressRaw(id); }
  void clearShift() override { controller_.clearShift(); }

 private:
  CalculatorController& controller_;
};

}  // namespace numeryx
