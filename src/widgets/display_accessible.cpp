/*
 * Gives the display's contents to assistive technology as text, both on request and as events.
 * DisplayAccessible builds its strings from the current state whenever it is asked, while
 * DisplayAnnouncer remembers the strings of its last full update and sends events for the
 * differences. Both use rowsText and resultText, so an announced change agrees with what a query
 * returns for the same state.
 */
#include "widgets/display_accessible.h"

#include <QAccessible>
#include <QStringList>

#include "display/screens/screen.h"
#include "display/screens/screen_rows.h"
#include "state/format/result_plain_text.h"
#include "widgets/calculator_display.h"

namespace numeryx {

DisplayAccessible::DisplayAccessible(CalculatorDisplay* display)
    : QAccessibleWidget(display, QAccessible::StaticText, QStringLiteral("Display")) {}

const CalculatorState& DisplayAccessible::calculatorState() const {
  // The constructor takes only a CalculatorDisplay, which makes the unchecked cast valid.
  return static_cast<const CalculatorDisplay*>(widget())->state();
}

QString DisplayAccessible::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name:
      return widget()->accessibleName().isEmpty() ? QStringLiteral("Display")
                                                  : widget()->accessibleName();
    case QAccessible::Value:
      return rowsText(calculatorState());
    case QAccessible::Description:
      return resultText(calculatorState());
    default:
      return QAccessibleWidget::text(t);
  }
}

QString DisplayAccessible::rowsText(const CalculatorState& state) {
  QStringList rows;
  for (const std::u16string& row : screenRows(buildScreen(state))) {
    rows << QString::fromStdU16String(row);
  }
  return rows.join(u'\n');
}

QString DisplayAccessible::resultText(const CalculatorState& state) {
  if (state.history.empty()) return {};
  return QStringLiteral("Result: ") +
         QString::fromStdU16String(resultPlainText(state.history.front().result));
}

void DisplayAnnouncer::send(QAccessibleEvent* event) const {
  if (sink_) {
    sink_(event);
  } else {
    QAccessible::updateAccessibility(event);
  }
}

void DisplayAnnouncer::update(QWidget* display, const CalculatorState& state) {
  // Nothing is stored on this path, so the first update with a listener compares against the rows
  // of the last update that ran through.
  if (!sink_ && !QAccessible::isActive()) return;
  const QString rows = DisplayAccessible::rowsText(state);
  if (rows != rows_) {
    rows_ = rows;
    // The event lives on the stack, so a sink must not keep the pointer.
    QAccessibleValueChangeEvent event(display, rows);
    send(&event);
  }
  const QString result = DisplayAccessible::resultText(state);
  // The same result again is news too when enter made a new entry for it.
  if (!result.isEmpty() && (result != result_ || state.history.size() != results_)) {
    QAccessibleEvent description(display, QAccessible::DescriptionChanged);
    send(&description);
    QAccessibleEvent alert(display, QAccessible::Alert);
    send(&alert);
  }
  // Stored even when empty: after the history is cleared, the next result counts as new even if it
  // reads like the last one.
  result_ = result;
  results_ = state.history.size();
}

}  // namespace numeryx
