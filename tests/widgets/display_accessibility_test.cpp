/*
 * Checks what assistive technology gets from the calculator display: the text offered as its
 * accessible value and the events sent while keys are pressed. One test presses keys into the
 * controller behind a display and compares the accessible value with rows built straight from the
 * controller's state. The other installs a sink that logs events into a vector and counts them by
 * type after each key sequence. The sink takes only the event, so it finds the vector through a
 * file-level pointer, which has to be set before the keys are pressed.
 */
#include <QAccessible>
#include <QtTest>
#include <vector>

#include "display/screens/screen.h"
#include "display/screens/screen_rows.h"
#include "state/controller/calculator_controller.h"
#include "tests/state/controller/key_sequence.h"
#include "widgets/calculator_display.h"

namespace numeryx {
namespace {

struct Heard {
  QAccessible::Event type;
  QString value;
};

// Not owned; while null, recordEvent drops what it receives.
std::vector<Heard>* heard = nullptr;

void recordEvent(QAccessibleEvent* event) {
  if (!heard) return;
  QString value;
  // The cast below holds only for this event type; other types are logged with an empty value.
  if (event->type() == QAccessible::ValueChanged) {
    value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
  }
  heard->push_back({event->type(), value});
}

QString rowsOf(const CalculatorState& state) {
  QStringList rows;
  for (const std::u16string& row : screenRows(buildScreen(state))) {
    rows << QString::fromStdU16String(row);
  }
  return rows.join(u'\n');
}

int count(const std::vector<Heard>& events, QAccessible::Event type) {
  return static_cast<int>(
      std::count_if(events.begin(), events.end(), [&](const Heard& e) { return e.type == type; }));
}

}  // namespace

class DisplayAccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void rowsAreTheAccessibleText_data();
  void rowsAreTheAccessibleText();
  void aNewResultIsAnnounced();
};

void DisplayAccessibilityTest::rowsAreTheAccessibleText_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("rows");
  QTest::newRow("fraction") << "2 frac 3 right + 1 enter"
                            << "frac(2,3)+1 frac(5,3)";
  QTest::newRow("menu") << "math"
                        << "«MATH» NUM DMS R<>P\n«1 :n/d<>Un/d»\n";
}

// The value is exactly the rows numeryx-cli prints for the same keys.
void DisplayAccessibilityTest::rowsAreTheAccessibleText() {
  QFETCH(QString, keys);
  QFETCH(QString, rows);
  CalculatorController controller;
  CalculatorDisplay display(controller);
  display.resize(320, 190);
  display.show();
  pressKeys(controller, keys.toStdU16String());
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&display);
  QVERIFY(face);
  QCOMPARE(face->role(), QAccessible::StaticText);
  QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Display"));
  QCOMPARE(face->text(QAccessible::Value), rowsOf(controller.state()));
  // The check above compares two texts built from state; this one pins literal text. Sections 0 to
  // 1 are the first two lines, so the menu's expected text may omit later rows.
  QCOMPARE(face->text(QAccessible::Value).section(u'\n', 0, 1), rows.section(u'\n', 0, 1));
}

void DisplayAccessibilityTest::aNewResultIsAnnounced() {
  CalculatorController controller;
  CalculatorDisplay display(controller);
  display.show();
  std::vector<Heard> events;
  heard = &events;
  display.announcer().setSink(recordEvent);
  pressKeys(controller, u"7 * 6");
  QCOMPARE(count(events, QAccessible::Alert), 0);  // typing is no result
  QVERIFY(count(events, QAccessible::ValueChanged) >= 3);
  // Needs the last event to be a value change, as other types carry no text here.
  QCOMPARE(events.back().value, rowsOf(controller.state()));

  events.clear();
  pressKeys(controller, u"enter");
  QCOMPARE(count(events, QAccessible::Alert), 1);
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&display);
  QCOMPARE(face->text(QAccessible::Description), QStringLiteral("Result: 42"));

  events.clear();
  pressKeys(controller, u"up down");  // the history's cursor moves, no result comes
  QCOMPARE(count(events, QAccessible::Alert), 0);
  // 6 * 7 gives 42 again, so comparing result texts alone would miss this announcement.
  pressKeys(controller, u"6 * 7 enter");  // the same result again, from a new entry
  QCOMPARE(count(events, QAccessible::Alert), 1);
  // Locals die in reverse order, the vector before the display, so a late event must not find it.
  heard = nullptr;
}

}  // namespace numeryx

QTEST_MAIN(numeryx::DisplayAccessibilityTest)
#include "display_accessibility_test.moc"
