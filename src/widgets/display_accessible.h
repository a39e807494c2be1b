#pragma once

#include <QAccessibleWidget>
#include <QString>
#include <QWidget>
#include <functional>

#include "state/controller/calculator_state.h"

namespace numeryx {

class CalculatorDisplay;

// What a screen reader reads on the LCD: the rows it shows, as numeryx-cli prints them (cells
// joined by a blank, inverse cells in « », expressions in input-line syntax), one per line as
// the value, and the newest result as the description.
class DisplayAccessible : public QAccessibleWidget {
 public:
  explicit DisplayAccessible(CalculatorDisplay* display);

  QString text(QAccessible::Text t) const override;

  // The rows as the accessible value gives them.
  static QString rowsText(const CalculatorState& state);
  // "Result: 5/3", or "" before the first result.
  static QString resultText(const CalculatorState& state);

 private:
  const CalculatorState& calculatorState() const;
};

// Tells assistive technology what changed since the last call: every change of the rows, and
// a new result as an alert that a screen reader speaks. Costs nothing while no assistive
// technology listens.
class DisplayAnnouncer {
 public:
  using Sink = std::function<void(QAccessibleEvent*)>;

  void update(QWidget* display, const CalculatorState& state);
  // Where the events go instead of QAccessible, listened to or not (tests hear them there).
  void setSink(Sink sink) { sink_ = std::move(sink); }

 private:
  void send(QAccessibleEvent* event) const;

  Sink sink_;
  QString rows_;
  QString result_;
  std::size_t results_ = 0;
};

}  // namespace numeryx
