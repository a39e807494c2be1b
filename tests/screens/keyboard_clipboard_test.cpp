/*
 * Checks how the computer's keyboard and clipboard drive the calculator screen. A RecordingSink
 * sits between the screen and the controller and notes the calls, so a test can compare the
 * presses sent, the state they lead to and the entries in the key log. Typed characters and pasted
 * text are turned into keypad keys, while copying and other command chords must send none. The
 * last tests paste malformed and huge text and check that the paste stays within its limits.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

#include "recording_sink.h"
#include "screens/calculator_screen.h"
#include "screens/key_replay.h"

namespace numeryx {
namespace {

// The sink refers to the controller and the screen to both, so the declaration order is also the
// order in which they must be built.
struct Fixture {
  CalculatorController controller{7};
  RecordingSink sink{controller};
  CalculatorScreen screen{controller, &sink};

  // The window is shown, activated and focused, since the tests send it keys as a user would and
  // check that the focus stays.
  Fixture() {
    screen.resize(440, 860);
    screen.show();
    screen.activateWindow();
    screen.setFocus();
  }
};

}  // namespace

class KeyboardClipboardTest : public QObject {
  Q_OBJECT

 private slots:
  void keysActAsTaps_data();
  void keysActAsTaps();
  void insertArmsSecondOnlyWhenNeeded();
  void shiftEnterPutsTheSelectedLineBack();
  void commandChordsTypeNothing();
  void keyboardLightsTheKey();
  void hintsNameTheKeyboardKeys();
  void copyPutsTheNewestResult();
  void pasteTypesTheKeysItKnows();
  void pasteInTheDataEditorFillsTheList();
  void hostileClipboardsTypeOnlyTheirKeys_data();
  void hostileClipboardsTypeOnlyTheirKeys();
  void binaryClipboardsTypeAtMostTheLimit();
  void hostileClipboardsInTheDataEditorStopAtTheList();
};

// A row holds the key code, the typed text, the calls expected at the sink and the label of the
// logged entry. An empty label means that nothing is logged.
void KeyboardClipboardTest::keysActAsTaps_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QStringList>("calls");
  QTest::addColumn<QString>("log");
  const auto row = [](const char* name, int key, QString text, QStringList calls, const char* log) {
    QTest::newRow(name) << key << text << calls << QString::fromUtf8(log);
  };
  row("digit", Qt::Key_7, "7", {"press:7"}, "7");
  row("point", Qt::Key_Period, ".", {"press:."}, ".");
  // The comma sends the same call as the point, so a number typed as 1,5 becomes 1.5.
  row("German decimal comma", Qt::Key_Comma, ",", {"press:."}, ".");
  row("plus", Qt::Key_Plus, "+", {"press:+"}, "+");
  row("minus", Qt::Key_Minus, "-", {"press:-"}, "−");
  row("times", Qt::Key_Asterisk, "*", {"press:*"}, "×");
  row("divide", Qt::Key_Slash, "/", {"press:/"}, "÷");
  row("power", Qt::Key_AsciiCircum, "^", {"press:power"}, "x□");
  row("open", Qt::Key_ParenLeft, "(", {"press:("}, "(");
  row("close", Qt::Key_ParenRight, ")", {"press:)"}, ")");
  // The exclamation mark goes out as a raw call, because the plain function of its key is a cycle.
  row("factorial", Qt::Key_Exclam, "!", {"raw:factcycle"}, "! nCr nPr");
  row("power of ten", Qt::Key_E, "E", {"press:EE"}, "EE");
  row("return", Qt::Key_Return, "\r", {"press:enter"}, "enter");
  row("keypad enter", Qt::Key_Enter, "\r", {"press:enter"}, "enter");
  row("backspace", Qt::Key_Backspace, "\b", {"press:delete"}, "delete");
  row("delete", Qt::Key_Delete, "", {"press:delete"}, "delete");
  // Insert is the second function of delete, so two calls reach the sink but one entry reaches the
  // log.
  row("insert", Qt::Key_Insert, "", {"press:2nd", "press:delete"}, "delete");
  row("up", Qt::Key_Up, "", {"press:up"}, "▲");
  row("down", Qt::Key_Down, "", {"press:down"}, "▼");
  row("left", Qt::Key_Left, "", {"press:left"}, "◄");
  row("right", Qt::Key_Right, "", {"press:right"}, "►");
  row("escape", Qt::Key_Escape, "", {"press:clear"}, "clear");
  // Arming 2nd is no entry of its own; it appears with the key that uses it.
  row("tab", Qt::Key_Tab, "\t", {"press:2nd"}, "");
  // A letter names its variable, where the variable key would cycle to it.
  row("letter x", Qt::Key_X, "x", {"press:var:x"}, "x");
  row("letter t", Qt::Key_T, "t", {"press:var:t"}, "t");
  row("letter d", Qt::Key_D, "d", {"press:var:d"}, "d");
  // Layout independence: the typed character decides, whatever the key's code.
  row("caret on another layout", Qt::Key_Dead_Circumflex, "^", {"press:power"}, "x□");
}

void KeyboardClipboardTest::keysActAsTaps() {
  QFETCH(int, key);
  QFETCH(QString, text);
  QFETCH(QStringList, calls);
  QFETCH(QString, log);
  Fixture f;
  QVERIFY(QTest::qWaitForWindowActive(&f.screen));
  QVERIFY(f.screen.hasFocus());
  // The event is built by hand so that code and text can be set independently, as the row with the
  // dead key needs.
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(&f.screen, &press);
  QCOMPARE(f.sink.calls, calls);
  // One keystroke makes one entry at most, however many calls it sent.
  QCOMPARE(f.screen.keyLog().size(), std::size_t{log.isEmpty() ? 0u : 1u});
  if (!log.isEmpty()) QCOMPARE(f.screen.keyLog().front().label, log);
  QVERIFY(f.screen.hasFocus());  // Tab moved no focus
}

// Insert adds the 2nd press by itself. If 2nd is already armed, another press would disarm it and
// plain delete would run, so here delete must go out alone and use up the armed 2nd.
void KeyboardClipboardTest::insertArmsSecondOnlyWhenNeeded() {
  Fixture f;
  QTest::keyClick(&f.screen, Qt::Key_Tab);
  QVERIFY(f.controller.state().shift);
  // Drops the call made by Tab, so the comparison sees Insert alone.
  f.sink.calls.clear();
  QTest::keyClick(&f.screen, Qt::Key_Insert);
  QCOMPARE(f.sink.calls, QStringList{"press:delete"});
  QVERIFY(!f.controller.state().shift);
}

void KeyboardClipboardTest::shiftEnterPutsTheSelectedLineBack() {
  Fixture f;
  // The line is 11 characters long, so 11 puts the cursor at its end.
  f.controller.setInputLine(u"frac(1,2)+1", 11);
  QTest::keyClick(&f.screen, Qt::Key_Return);
  // Up moves from the input to the line just evaluated, which is the one to be put back.
  QTest::keyClick(&f.screen, Qt::Key_Up);
  f.sink.calls.clear();
  QTest::keyClick(&f.screen, Qt::Key_Return, Qt::ShiftModifier);
  // Shift and Enter together are sent as 2nd and enter, the same two presses a user would make on
  // the keypad.
  QCOMPARE(f.sink.calls, (QStringList{"press:2nd", "press:enter"}));
  QVERIFY(f.controller.state().input == u"frac(1,2)+1");
  QCOMPARE(f.screen.keyLog().back().secondLabel, QStringLiteral("entry"));
}

void KeyboardClipboardTest::commandChordsTypeNothing() {
  Fixture f;
  // With Ctrl held, a digit or a letter that has a key must not be typed. Q and Space below have
  // no key at all.
  QTest::keyClick(&f.screen, Qt::Key_7, Qt::ControlModifier);
  QTest::keyClick(&f.screen, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&f.screen, Qt::Key_Q);
  QTest::keyClick(&f.screen, Qt::Key_Space);
  QVERIFY(f.sink.calls.isEmpty());
  QVERIFY(f.screen.keyLog().empty());
}

void KeyboardClipboardTest::keyboardLightsTheKey() {
  Fixture f;
  QTest::keyClick(&f.screen, Qt::Key_Right);
  QCOMPARE(f.screen.lastPressedKey().value(), QStringLiteral("btn_right"));
  QTest::keyClick(&f.screen, Qt::Key_5);
  QCOMPARE(f.screen.lastPressedKey().value(), QStringLiteral("btn_5"));
  // The glow is animated, so the test polls for up to a second until button 28, the 5, is fully
  // lit.
  QTRY_COMPARE_WITH_TIMEOUT(f.screen.body().keypad().button(28).glow(), 1.0, 1000);
  QTest::keyClick(&f.screen, Qt::Key_B);
  // The letter lights the shared variable key, yet the call names b directly, so the result does
  // not depend on where the cycle stands.
  QCOMPARE(f.screen.lastPressedKey().value(), QStringLiteral("btn_var"));
  QCOMPARE(f.sink.calls.back(), QStringLiteral("press:var:b"));
}

// A hint lists the keys for the plain function and, after a semicolon, the one for the second
// function if it has its own. A key out of the keyboard's reach gives an empty string.
void KeyboardClipboardTest::hintsNameTheKeyboardKeys() {
  QCOMPARE(keyboardHint(u"btn_var", u"clear var"),
           QStringLiteral("Keyboard: x, y, z, t, a, b, c, d"));
  QCOMPARE(keyboardHint(u"btn_delete", u"insert"),
           QStringLiteral("Keyboard: Backspace, Delete; Insert for insert"));
  QCOMPARE(keyboardHint(u"btn_math", u"test"), QString());
}

void KeyboardClipboardTest::copyPutsTheNewestResult() {
  Fixture f;
  QClipboard* clipboard = QGuiApplication::clipboard();
  // A known text shows that copying without a result leaves the clipboard as it was, instead of
  // emptying it.
  clipboard->setText(QStringLiteral("unchanged"));
  QTest::keyClick(&f.screen, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(clipboard->text(), QStringLiteral("unchanged"));  // nothing evaluated yet
  // Enters 7 and one half-open fraction, 1 over 2, which is left with right...
  for (const char* key : {"7", "frac", "1", "2", "right", "enter"})
    QVERIFY(replayKey(f.screen, QString::fromUtf8(key)));
  QTest::keyClick(&f.screen, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(clipboard->text(), QStringLiteral("7/12"));
  QCOMPARE(f.screen.keyLog().size(), std::size_t{6});  // copying logs nothing
  // A failed evaluation leaves "Fehler" on the result line; the newest result stays the copy.
  for (const char* key : {"1", "/", "0", "enter"})
    QVERIFY(replayKey(f.screen, QString::fromUtf8(key)));
  QCOMPARE(f.controller.state().result, std::u16string(u"Fehler"));
  // Emptied so that the 7/12 from the first copy cannot satisfy the next check.
  clipboard->clear();
  QTest::keyClick(&f.screen, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(clipboard->text(), QStringLiteral("7/12"));
}

void KeyboardClipboardTest::pasteTypesTheKeysItKnows() {
  Fixture f;
  // Typographic signs map to the plain operator keys, q, r and s have no key and are skipped, and
  // the newline becomes enter. That leaves 12×(3−1)÷4, which is 6.
  QGuiApplication::clipboard()->setText(QStringLiteral("12×(3−1)qrs÷4\n"));
  QTest::keyClick(&f.screen, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(f.sink.calls,
           (QStringList{"press:1", "press:2", "press:*", "press:(", "press:3", "press:-", "press:1",
                        "press:)", "press:/", "press:4", "press:enter"}));
  QCOMPARE(f.controller.state().history.front().result, std::u16string(u"6"));
  // The variables' letters are keys too: a pasted formula keeps them.
  f.sink.calls.clear();
  QGuiApplication::clipboard()->setText(QStringLiteral("2x+y"));
  QTest::keyClick(&f.screen, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(f.sink.calls, (QStringList{"press:2", "press:var:x", "press:+", "press:var:y"}));
  QVERIFY(f.controller.state().input == u"2x+y");
  // A copied result in scientific notation pastes back whole.
  QTest::keyClick(&f.screen, Qt::Key_Escape);
  f.sink.calls.clear();
  QGuiApplication::clipboard()->setText(QStringLiteral("1.5E-7"));
  QTest::keyClick(&f.screen, Qt::Key_V, Qt::ControlModifier);
  // The E becomes the power-of-ten key and the sign after it an ordinary minus, which together
  // give the original text again.
  QCOMPARE(f.sink.calls,
           (QStringList{"press:1", "press:.", "press:5", "press:EE", "press:-", "press:7"}));
  QVERIFY(f.controller.state().input == u"1.5E-7");
  // A huge clipboard is cut off instead of freezing the window.
  f.sink.calls.clear();
  QGuiApplication::clipboard()->setText(QString(100000, u'7'));
  QTest::keyClick(&f.screen, Qt::Key_V, Qt::ControlModifier);
  // Exactly the limit: each 7 is one press, so the count shows where the text was cut.
  QCOMPARE(f.sink.calls.size(), ScreenClipboard::kMaxPasteLength);
}

void KeyboardClipboardTest::pasteInTheDataEditorFillsTheList() {
  Fixture f;
  QVERIFY(replayKey(f.screen, QStringLiteral("data")));
  QGuiApplication::clipboard()->setText(QStringLiteral("1,5\n2\t4\n"));
  QTest::keyClick(&f.screen, Qt::Key_V, Qt::ControlModifier);
  // In the editor the comma is a decimal point, while newline and tab both end a number, so the
  // text gives 1.5, 2 and 4.
  QCOMPARE(f.controller.state().dataLists[0], (std::vector<double>{1.5, 2, 4}));
  // Rows count from 0, so three entries in rows 0 to 2 leave the cursor in the next free row.
  QCOMPARE(f.controller.state().dataEditor.row, 3);
}

namespace {

// A megabyte of every byte value, as binary data read as text.
QString binaryText() {
  QByteArray bytes;
  bytes.reserve(1 << 20);
  // 131 is odd and so shares no factor with 256: each run of 256 steps meets every byte value
  // once, in scattered order (0, 131, 6, 137). The largest product is about 137 million and fits
  // an int.
  for (int i = 0; i < (1 << 20); ++i) bytes.append(static_cast<char>(i * 131 % 256));
  return QString::fromLatin1(bytes);
}

}  // namespace

// Whatever the clipboard holds, at most kMaxPasteLength characters become keys, and only the
// characters that have a key: no control character clears, deletes or moves anything.
void KeyboardClipboardTest::hostileClipboardsTypeOnlyTheirKeys_data() {
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<QStringList>("calls");
  // Halves of surrogate pairs without their partner, before, between and after two digits. They
  // must be skipped without taking a digit along.
  const QString surrogates =
      QString(QChar(0xD800)) + u'1' + QChar(0xDC00) + QChar(0xDC00) + u'2' + QChar(0xD83D);
  QTest::newRow("lone surrogates") << surrogates << QStringList{"press:1", "press:2"};
  // Escape, backspace, tab and return do act when typed on the keyboard, as the rows above show,
  // but in pasted text they are skipped.
  QTest::newRow("control characters") << QStringLiteral("1\x1B\b\x7F\t\r2\x00\x01\x1A\f\v3")
                                      << QStringList{"press:1", "press:2", "press:3"};
  QStringList sevens;
  // The expected list is built from the limit itself, so it follows when the limit changes.
  for (qsizetype i = 0; i < ScreenClipboard::kMaxPasteLength; ++i) sevens << "press:7";
  QTest::newRow("a megabyte") << QString(1 << 20, u'7') << sevens;
}

void KeyboardClipboardTest::hostileClipboardsTypeOnlyTheirKeys() {
  QFETCH(QString, clipboard);
  QFETCH(QStringList, calls);
  Fixture f;
  QGuiApplication::clipboard()->setText(clipboard);
  QTest::keyClick(&f.screen, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(f.sink.calls, calls);
}

// Binary data types at most one key (and its 2nd) per character of the limit, each a key of
// the keypad.
void KeyboardClipboardTest::binaryClipboardsTypeAtMostTheLimit() {
  Fixture f;
  QGuiApplication::clipboard()->setText(binaryText());
  QTest::keyClick(&f.screen, Qt::Key_V, Qt::ControlModifier);
  // Digits are among the bytes, so an empty list would mean that the paste did nothing and the
  // checks below would pass without testing.
  QVERIFY(!f.sink.calls.isEmpty());
  QVERIFY(f.sink.calls.size() <= 2 * ScreenClipboard::kMaxPasteLength);
  for (const QString& call : f.sink.calls) {
    QVERIFY2(call.startsWith(QStringLiteral("press:")) || call.startsWith(QStringLiteral("raw:")),
             qPrintable(call));
  }
}

void KeyboardClipboardTest::hostileClipboardsInTheDataEditorStopAtTheList() {
  Fixture f;
  QVERIFY(replayKey(f.screen, QStringLiteral("data")));
  // About a megabyte of short numbers, far more than a list can take.
  QString numbers;
  while (numbers.size() < (1 << 20)) numbers += QStringLiteral("7\n");
  // Both texts go into the same editor in this order: the numbers fill the list, and the binary
  // data then meets a full one.
  for (const QString& text : {numbers, binaryText()}) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(&f.screen, Qt::Key_V, Qt::ControlModifier);
    // A pasted character must not act as a key that leaves the editor.
    QCOMPARE(f.controller.state().view, CalcView::dataEditor);
    QVERIFY(f.controller.state().dataLists[0].size() <= std::size_t{42});
  }
  // Exactly 42 after both pastes: the first filled the list to its limit, and the second neither
  // lengthened nor shortened it.
  QCOMPARE(f.controller.state().dataLists[0].size(), std::size_t{42});
}

}  // namespace numeryx

QTEST_MAIN(numeryx::KeyboardClipboardTest)
#include "keyboard_clipboard_test.moc"
