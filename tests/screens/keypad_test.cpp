#include <QtTest>
#include <memory>

#include "recording_sink.h"
#include "screens/calculator_screen.h"
#include "screens/key_replay.h"

namespace numeryx {
namespace {

// A fresh calculator, its screen, and the record of what the keys sent.
struct Fixture {
  CalculatorController controller{42};
  RecordingSink sink{controller};
  CalculatorScreen screen{controller, &sink};

  void armShift() {
    screen.tapKey(QStringLiteral("btn_2nd"));
    QVERIFY(controller.state().shift);
    sink.calls.clear();
  }
  // The log as "label/second" texts.
  QStringList log() const {
    QStringList out;
    for (const detail::HistoryItem& item : screen.keyLog()) {
      out << item.label + u'/' + item.secondLabel;
    }
    return out;
  }
};

}  // namespace

class KeypadTest : public QObject {
  Q_OBJECT

 private slots:
  void keyTable_data();
  void keyTable();
  void kindsColourTheLog();
  void secondPlusTogglesThePanelOnly();
  void secondEeOnlyDisarms();
  void rawKeysKeepSecondArmed();
  void enterClosesAGroup();
  void glowFollowsTheLastKey();
  void replayAcceptsKeyIdsIdentifiersAndHolds();
};

// Written from the key table: what a tap sends without and with 2nd armed, what a long press
// sends, and the entry both log. "" in a log column means nothing is logged; "panel" and
// "manual" are the screen's own 2nd functions.
void KeypadTest::keyTable_data() {
  QTest::addColumn<QString>("keyId");
  QTest::addColumn<QString>("tap");
  QTest::addColumn<QString>("shiftedTap");
  QTest::addColumn<QString>("hold");
  QTest::addColumn<QString>("log");
  QTest::addColumn<QString>("holdLog");
  const auto row = [](const char* key, const char* tap, const char* shifted, const char* hold,
                      const char* log, const char* holdLog = nullptr) {
    QTest::newRow(key) << QString::fromUtf8(key) << QString::fromUtf8(tap)
                       << QString::fromUtf8(shifted) << QString::fromUtf8(hold ? hold : tap)
                       << QString::fromUtf8(log) << QString::fromUtf8(holdLog ? holdLog : log);
  };
  row("btn_2nd", "press:2nd", "press:2nd", nullptr, "");
  row("btn_mode", "press:mode", "press:mode", nullptr, "mode/quit");
  row("btn_delete", "press:delete", "press:delete", nullptr, "delete/insert");
  row("btn_lnlog", "raw:lnlogcycle", "raw:lnlogcycle", nullptr, "ln  log/");
  row("btn_math", "press:math", "press:math", nullptr, "math/");
  row("btn_data", "press:data", "press:data", nullptr, "data/stat-reg/distr");
  row("btn_exp", "raw:expcycle", "raw:expcycle", nullptr, "eˣ 10ˣ/");
  row("btn_ee", "press:EE", "manual", nullptr, "EE/");
  row("btn_fact", "raw:factcycle", "press:ncr", nullptr, "! nCr nPr/random");
  row("btn_table", "press:table", "press:table", nullptr, "table/expr-eval");
  row("btn_clear", "press:clear", "press:clear", nullptr, "clear/");
  row("btn_pi", "press:pi", "press:pi", nullptr, "π e i/complex");
  row("btn_sin", "press:sin", "press:sin", nullptr, "sin/sin⁻¹");
  row("btn_cos", "press:cos", "press:cos", nullptr, "cos/cos⁻¹");
  row("btn_tan", "press:tan", "press:tan", nullptr, "tan/tan⁻¹");
  row("btn_div", "press:/", "press:/", "raw:percent", "÷/%", "%/");
  row("btn_power", "press:power", "press:power", "raw:nthroot", "x□/□√□", "□√□/");
  row("btn_frac", "press:frac", "press:frac", nullptr, "□/□/1/□");
  row("btn_lparen", "press:(", "press:(", nullptr, "(/constants");
  row("btn_rparen", "press:)", "press:)", nullptr, ")/op");
  row("btn_mul", "press:*", "press:*", nullptr, "×/set op");
  row("btn_square", "press:square", "press:square", nullptr, "x²/√");
  row("btn_7", "press:7", "press:7", nullptr, "7/□□/□");
  row("btn_8", "press:8", "press:8", nullptr, "8/convert");
  row("btn_9", "press:9", "press:9", nullptr, "9/base n");
  row("btn_sub", "press:-", "press:-", nullptr, "−/");
  row("btn_var", "raw:varcycle", "press:clearvar", nullptr, "x/clear var");
  row("btn_4", "press:4", "press:4", nullptr, "4/D");
  row("btn_5", "press:5", "press:5", nullptr, "5/E");
  row("btn_6", "press:6", "press:6", nullptr, "6/F");
  row("btn_add", "press:+", "panel", nullptr, "+/▶▶");
  row("btn_sto", "press:sto", "press:sto", nullptr, "sto→/recall");
  row("btn_1", "press:1", "press:1", nullptr, "1/A");
  row("btn_2", "press:2", "press:2", nullptr, "2/B");
  row("btn_3", "press:3", "press:3", nullptr, "3/C");
  row("btn_toggle", "press:toggle_approx", "press:fd_swap", nullptr, "◄►≈/f◄►d");
  row("btn_on", "press:on", "press:on", nullptr, "on/off");
  row("btn_0", "press:0", "press:0", nullptr, "0/reset");
  row("btn_dot", "press:.", "press:.", nullptr, "./,");
  row("btn_neg", "press:neg", "press:neg", "raw:ans", "(−)/answer", "ans/");
  row("btn_enter", "press:enter", "press:enter", nullptr, "enter/");
  row("btn_up", "press:up", "press:up", nullptr, "▲/");
  row("btn_down", "press:down", "press:down", nullptr, "▼/");
  row("btn_left", "press:left", "press:left", nullptr, "◄/");
  row("btn_right", "press:right", "press:right", nullptr, "►/");
}

void KeypadTest::keyTable() {
  QFETCH(QString, keyId);
  QFETCH(QString, tap);
  QFETCH(QString, shiftedTap);
  QFETCH(QString, hold);
  QFETCH(QString, log);
  QFETCH(QString, holdLog);
  const QStringList expectedLog = log.isEmpty() ? QStringList{} : QStringList{log};
  {
    Fixture f;
    QVERIFY(f.screen.tapKey(keyId));
    QCOMPARE(f.sink.calls, QStringList{tap});
    QCOMPARE(f.log(), expectedLog);
  }
  {
    Fixture f;
    f.armShift();
    QVERIFY(f.screen.tapKey(keyId));
    if (shiftedTap == u"panel" || shiftedTap == u"manual") {
      QCOMPARE(f.sink.calls, QStringList{QStringLiteral("clearShift")});
      QCOMPARE(f.log(), QStringList{});
      QCOMPARE(f.screen.panelOpen(), shiftedTap == u"panel");
      QVERIFY(!f.controller.state().shift);
    } else {
      QCOMPARE(f.sink.calls, QStringList{shiftedTap});
      QCOMPARE(f.log(), expectedLog);
    }
  }
  if (keyId.startsWith(u"btn_up") || keyId.startsWith(u"btn_down") ||
      keyId.startsWith(u"btn_left") || keyId.startsWith(u"btn_right")) {
    return;  // the pad has no long press
  }
  {
    Fixture f;
    QVERIFY(f.screen.holdKey(keyId));
    QCOMPARE(f.sink.calls, QStringList{hold});
    QCOMPARE(f.log(), holdLog.isEmpty() ? QStringList{} : QStringList{holdLog});
    QCOMPARE(f.screen.lastPressedKey().value(), keyId);
  }
}

void KeypadTest::kindsColourTheLog() {
  Fixture f;
  for (const char* key : {"btn_7", "btn_div", "btn_sin", "btn_enter", "btn_left", "hold:btn_neg"})
    QVERIFY(replayKey(f.screen, QString::fromUtf8(key)));
  std::vector<ButtonStyleKind> kinds;
  for (const auto& item : f.screen.keyLog()) kinds.push_back(item.kind);
  const std::vector<ButtonStyleKind> expected{ButtonStyleKind::digit,    ButtonStyleKind::darkGray,
                                              ButtonStyleKind::function, ButtonStyleKind::enter,
                                              ButtonStyleKind::digit,    ButtonStyleKind::digit};
  QVERIFY(kinds == expected);
  QVERIFY(f.screen.keyLog()[3].endsGroup);
  QVERIFY(!f.screen.keyLog()[5].endsGroup);
}

void KeypadTest::secondPlusTogglesThePanelOnly() {
  Fixture f;
  f.armShift();
  f.screen.tapKey(QStringLiteral("btn_add"));
  QVERIFY(f.screen.panelOpen());
  f.armShift();
  f.screen.tapKey(QStringLiteral("btn_add"));
  QVERIFY(!f.screen.panelOpen());
  QCOMPARE(f.sink.calls, QStringList{QStringLiteral("clearShift")});
  QVERIFY(f.screen.keyLog().empty());
  QVERIFY(f.controller.state().input.empty());
}

void KeypadTest::secondEeOnlyDisarms() {
  Fixture f;
  f.screen.tapKey(QStringLiteral("btn_5"));
  const CalculatorState before = f.controller.state();
  f.armShift();
  f.screen.tapKey(QStringLiteral("btn_ee"));
  QVERIFY(!f.controller.state().shift);
  QVERIFY(f.controller.state().input == before.input);
  QCOMPARE(f.screen.keyLog().size(), std::size_t{1});
}

void KeypadTest::rawKeysKeepSecondArmed() {
  Fixture f;
  f.armShift();
  f.screen.tapKey(QStringLiteral("btn_lnlog"));
  QVERIFY(f.controller.state().shift);
  QVERIFY(f.screen.body().keypad().button(0).isActive());
  f.screen.tapKey(QStringLiteral("btn_2nd"));
  QVERIFY(!f.screen.body().keypad().button(0).isActive());
}

void KeypadTest::enterClosesAGroup() {
  Fixture f;
  for (const char* key : {"1", "+", "2", "enter", "3"})
    QVERIFY(replayKey(f.screen, QString::fromUtf8(key)));
  const auto groups = detail::groupKeyLog(f.screen.keyLog());
  QCOMPARE(groups.size(), std::size_t{2});
  QCOMPARE(groups[0].size(), std::size_t{4});
  QCOMPARE(groups[1].front().label, QStringLiteral("3"));
  QVERIFY(groups == detail::groupKeyLog(f.screen.keyLog()));
  f.screen.clearKeyLog();
  QVERIFY(detail::groupKeyLog(f.screen.keyLog()).empty());
  f.screen.clearKeyLog();  // clearing an empty log changes nothing
  QVERIFY(f.screen.keyLog().empty());
  // The calculator's own clear keys leave the log alone.
  f.screen.tapKey(QStringLiteral("btn_clear"));
  QCOMPARE(f.screen.keyLog().size(), std::size_t{1});
}

void KeypadTest::glowFollowsTheLastKey() {
  Fixture f;
  Keypad& keypad = f.screen.body().keypad();
  CalculatorButton& five = keypad.button(28);
  CalculatorButton& six = keypad.button(29);
  QCOMPARE(five.keyId(), QStringLiteral("btn_5"));
  f.screen.tapKey(QStringLiteral("btn_5"));
  QTRY_COMPARE_WITH_TIMEOUT(five.glow(), 1.0, 1000);
  f.screen.tapKey(QStringLiteral("btn_5"));  // the same key again leaves it lit
  QCOMPARE(five.glow(), 1.0);
  f.screen.tapKey(QStringLiteral("btn_6"));
  QTest::qWait(300);
  QVERIFY(five.glow() > 0);  // still fading
  QCOMPARE(six.glow(), 1.0);
  QTRY_COMPARE_WITH_TIMEOUT(five.glow(), 0.0, 1000);
  f.screen.tapKey(QStringLiteral("btn_right"));
  QTRY_COMPARE_WITH_TIMEOUT(keypad.navPad().glow(PadDirection::right), 1.0, 1000);
  QCOMPARE(keypad.navPad().glow(PadDirection::left), 0.0);
  QTRY_COMPARE_WITH_TIMEOUT(six.glow(), 0.0, 1000);
}

void KeypadTest::replayAcceptsKeyIdsIdentifiersAndHolds() {
  Fixture f;
  QVERIFY(replayKey(f.screen, u"btn_7"));
  QVERIFY(replayKey(f.screen, u"frac"));
  QVERIFY(replayKey(f.screen, u"-"));
  QVERIFY(replayKey(f.screen, u"up"));
  QVERIFY(replayKey(f.screen, u"hold:btn_neg"));
  QCOMPARE(f.sink.calls, (QStringList{"press:7", "press:frac", "press:-", "press:up", "raw:ans"}));
  QVERIFY(!replayKey(f.screen, u"btn_nothing"));
  QVERIFY(!replayKey(f.screen, u"lit:A"));
  QVERIFY(!replayKey(f.screen, u"hold:btn_up"));
  QCOMPARE(f.sink.calls.size(), 5);
}

}  // namespace numeryx

QTEST_MAIN(numeryx::KeypadTest)
#include "keypad_test.moc"
