#pragma once

#include <QString>
#include <QStringList>

#include "screens/key_sink.h"

namespace numeryx {

// Passes the keys on to the controller and writes down each call as "press:ID", "raw:ID" or
// "clearShift".
class RecordingSink : public KeySink {
 public:
  explicit RecordingSink(CalculatorController& controller) : controller_(controller) {}
  KeyOutcome press(std::u16string_view id) override {
    calls << QStringLiteral("press:") + qs(id);
    return controller_.press(id);
  }
  KeyOutcome pressRaw(std::u16string_view id) override {
    calls << QStringLiteral("raw:") + qs(id);
    return controller_.pressRaw(id);
  }
  void clearShift() override {
    calls << QStringLiteral("clearShift");
    controller_.clearShift();
  }

  QStringList calls;

 private:
  static QString qs(std::u16string_view id) {
    return QString::fromUtf16(id.data(), static_cast<qsizetype>(id.size()));
  }
  CalculatorController& controller_;
};

}  // namespace numeryx
