/*
 * Taps and replays keys on a calculator screen and checks the traces they leave: the controller's
 * state, the key log and the glow of the buttons. The tests with a screen build a Fixture, whose
 * sink sits between screen and controller, notes each call as text and passes it on. One test
 * needs no screen: it walks the key tables and asks whether the controller would know what they
 * send.
 */
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "recording_sink.h"
#include "screens/calculator_screen.h"
#include "screens/key_action.h"
#include "screens/key_replay.h"
#include "state/controller/key_table.h"

namespace numeryx {
namespace {

// A fresh calculator, its screen, and the record of what the keys sent.
struct Fixture {
  // The order of the members matters: the sink keeps a reference to the controller, and the screen
  // is built from both, so the controller must be constructed first and destroyed last.
  CalculatorController controller{42};
  RecordingSink sink{controller};
  CalculatorScreen screen{controller, &sink};

  // Expects 2nd to be disarmed on entry, because a tap while it is armed would disarm it. Emptying
  // the call list afterwards leaves only what the test sends next.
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
  void everyIdentifierIsKnownToTheController();
  void kindsColourTheLog();
  void secondPlusTogglesThePanelOnly();
  void secondEeOnlyDisarms();
  void rawKeysKeepSecondArmed();
  void enterClosesAGroup();
  void glowFollowsTheLastKey();
  void replayAcceptsKeyIdsIdentifiersAndHolds();
};

// Every identifier a key can send (a tap, a tap with 2nd armed, a long press, the cursor pad)
// is one the controller acts on, also after its own 2nd mapping.
void KeypadTest::everyIdentifierIsKnownToTheController() {
  const auto known = [](std::u16string_view id) {
    return findMainKey(id) != nullptr ||
           (id.starts_with(kLiteralPrefix) && id.size() > kLiteralPrefix.size());
  };
  // Works out which identifier takes effect: with 2nd armed a normal send goes through
  // secondaryFor first, while a raw one is taken as it stands. The keyId serves only the failure
  // message.
  const auto check = [&](const KeyAction& action, bool shift, std::u16string_view keyId) {
    if (action.kind != KeyAction::Kind::send) return;
    const std::u16string_view effective =
        shift && !action.raw ? secondaryFor(action.id) : action.id;
    const QString what = QString::fromStdU16String(std::u16string(keyId)) + QStringLiteral(": ") +
                         QString::fromStdU16String(std::u16string(effective));
    // On failure this returns from the lambda only, so the loops go on and one run can report
    // several bad identifiers.
    QVERIFY2(known(effective), qPrintable(what));
  };
  for (const KeyDefinition& key : kKeypadKeys) {
    for (const bool shift : {false, true}) {
      check(tapAction(key, shift), shift, key.keyId);
      check(holdAction(key, shift), shift, key.keyId);
    }
  }
  for (const PadKeyDefinition& key : kPadKeys) check(padAction(key), false, key.keyId);
  for (const KeyboardBinding& binding : kKeyboardBindings) {
    if (!binding.sends.empty()) QVERIFY(typedVariable(binding.sends).has_value());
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
  // armShift emptied the list before the second plus, so this is the whole trace of that tap: 2nd
  // is cleared and no press is sent.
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
  // Enter belongs to the group it closes: 1, +, 2, enter make four entries, and the 3 opens the
  // second group.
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
  // The log was emptied above, so the single entry is the clear key itself.
  QCOMPARE(f.screen.keyLog().size(), std::size_t{1});
}

void KeypadTest::glowFollowsTheLastKey() {
  Fixture f;
  Keypad& keypad = f.screen.body().keypad();
  // After 6 top keys come rows of five, so 28 = 6 + 4 * 5 + 2 is the third key of the fifth row.
  // The keyId check below catches a changed order.
  CalculatorButton& five = keypad.button(28);
  CalculatorButton& six = keypad.button(29);
  QCOMPARE(five.keyId(), QStringLiteral("btn_5"));
  f.screen.tapKey(QStringLiteral("btn_5"));
  QTRY_COMPARE_WITH_TIMEOUT(five.glow(), 1.0, 1000);
  f.screen.tapKey(QStringLiteral("btn_5"));  // the same key again leaves it lit
  QCOMPARE(five.glow(), 1.0);
  // Another key lights up while the one before fades out step by step.
  std::vector<qreal> fading;
  const QMetaObject::Connection watch =
      connect(&five, &CalculatorButton::glowChanged, this, [&] { fading.push_back(five.glow()); });
  f.screen.tapKey(QStringLiteral("btn_6"));
  QTRY_COMPARE(six.glow(), 1.0);
  QTRY_COMPARE(five.glow(), 0.0);
  disconnect(watch);
  // Setting up the fade passes through other values; from full glow on it only falls.
  const auto fade = std::ranges::find(fading.rbegin(), fading.rend(), 1.0).base();
  // The checked part starts just past the last 1.0, because base() of a reverse iterator points
  // one behind its element: of 1.0, 0.4, 1.0, 0.6, 0.0 it is 0.6, 0.0. Equal neighbours pass, a
  // rise does not.
  QVERIFY(std::ranges::is_sorted(fade, fading.end(), std::greater<>()));
  // Requires a value strictly between, so a glow that jumps straight from 1 to 0 fails, as does an
  // empty range.
  QVERIFY(std::ranges::any_of(fade, fading.end(), [](qreal glow) { return glow > 0 && glow < 1; }));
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
  QVERIFY(replayKey(f.screen, u"var:y"));  // a letter of the keyboard, as the key log writes it
  // A key id is turned into the identifier it sends, btn_7 into 7, and the held btn_neg arrives as
  // a raw ans.
  QCOMPARE(f.sink.calls,
           (QStringList{"press:7", "press:frac", "press:-", "press:up", "raw:ans", "press:var:y"}));
  QVERIFY(!replayKey(f.screen, u"btn_nothing"));
  QVERIFY(!replayKey(f.screen, u"lit:A"));
  QVERIFY(!replayKey(f.screen, u"var:e"));
  QVERIFY(!replayKey(f.screen, u"hold:btn_up"));
  // Still the six calls from above: a refused text returns false without reaching the sink.
  QCOMPARE(f.sink.calls.size(), 6);
}

}  // namespace numeryx

QTEST_MAIN(numeryx::KeypadTest)
#include "keypad_test.moc"
