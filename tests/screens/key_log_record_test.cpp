/*
 * Checks the key log of the calculator screen: what an entry shows, the text it copies as, and how
 * the list lays out and scrolls. Key names are replayed through a CalculatorScreen, which drives
 * its controller and logs the presses. The copied text is then fed back, once to a bare controller
 * and once to a second screen, and the resulting states are compared as text dumps.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QtTest>

#include "screens/calculator_screen.h"
#include "screens/key_log_layout.h"
#include "screens/key_replay.h"
#include "tests/display/screens/screen_rows_support.h"
#include "tests/state/controller/key_sequence.h"

namespace numeryx {
namespace {

// Original and replay share the seed, so a row that uses the random function draws the same number
// both times.
constexpr std::uint64_t kSeed = 42;

struct Fixture {
  // Declared before the screen, which refers to it, so it is built first and destroyed last.
  CalculatorController controller{kSeed};
  CalculatorScreen screen{controller};

  // Presses the keys in a list separated by spaces. A key that cannot be replayed fails the test
  // by name and ends this call, but the calling test function carries on.
  void use(const QString& keys) {
    for (const QString& key : keys.split(u' ', Qt::SkipEmptyParts)) {
      QVERIFY2(replayKey(screen, key), qPrintable(key));
    }
  }
};

// Each entry as "label|strip|keys", the strip in brackets when its function was used.
QStringList describe(const std::vector<detail::HistoryItem>& log) {
  // With 2nd used on the sine key the line reads "sin|[sin⁻¹]|2nd sin"; without it,
  // "sin|sin⁻¹|sin". A key without a strip leaves the middle empty.
  QStringList out;
  for (const detail::HistoryItem& item : log) {
    const QString strip = chipStripText(item);
    out << item.label + u'|' + (item.second ? u'[' + strip + u']' : strip) + u'|' + item.keys;
  }
  return out;
}

// What a replay must reproduce: the rows on the display and what they do not show.
QString stateDump(const CalculatorState& s) {
  // Two states count as equal when these texts are equal, so a state field that a replay must
  // reproduce has to be added here to be compared.
  QStringList parts;
  for (const std::string& row : rowsOf(s)) parts << QString::fromStdString(row);
  parts << QString::fromStdU16String(s.input) << QString::number(s.cursor)
        << QString::fromStdU16String(s.result) << QString::number(s.shift)
        << QString::number(static_cast<int>(s.theme)) << QString::number(static_cast<int>(s.view))
        << QString::fromStdU16String(s.errorMessage.value_or(u"-"));
  for (const HistoryEntry& entry : s.history) {
    parts << QString::fromStdU16String(entry.input + u" = " + entry.result);
  }
  for (const auto& [name, value] : s.vars) {
    // 17 significant digits tell two different doubles apart, so a variable that is off in its
    // last bit still shows up.
    parts << QString::fromStdU16String(std::u16string(name)) + u'=' +
                 QString::number(value, 'g', 17);
  }
  return parts.join(u'\n');
}

}  // namespace

class KeyLogRecordTest : public QObject {
  Q_OBJECT

 private slots:
  void entriesShowTheFunctionUsed_data();
  void entriesShowTheFunctionUsed();
  void copiedLogReplaysToTheSameState_data();
  void copiedLogReplaysToTheSameState();
  void copyPutsOneLinePerCalculation();
  void markedEntryIsWideEnoughForItsPill();
  void logShowsItsNewestEntriesWhenOpenedAndResized();
};

void KeyLogRecordTest::entriesShowTheFunctionUsed_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QStringList>("log");
  const auto row = [](const char* name, const char* keys, QStringList log) {
    QTest::newRow(name) << QString::fromUtf8(keys) << log;
  };
  // An unused strip is still part of the entry, just without brackets.
  row("plain", "btn_sin btn_sub", {"sin|sin⁻¹|sin", "−|theme|-"});
  row("2nd mapped", "btn_2nd btn_sin", {"sin|[sin⁻¹]|2nd sin"});
  row("theme toggle", "btn_2nd btn_sub", {"−|[theme]|2nd -"});
  // The text is written as 2nd plus the identifier of the second function, so it replays to that
  // function and not to the cycling key.
  row("2nd sends its own id", "btn_2nd btn_fact", {"! nCr nPr|[random]|2nd ncr"});
  row("2nd sends its own id, raw without", "btn_var btn_2nd btn_var",
      {"x|clear var|raw:varcycle", "x|[clear var]|2nd clearvar"});
  // A menu leaves 2nd armed: the key that uses it is the one marked.
  row("menu keeps 2nd", "math btn_2nd btn_down btn_clear",
      {"math||math", "▼||down", "clear|[2nd]|2nd clear"});
  // A raw key leaves 2nd armed, and the next key uses it.
  row("raw keeps 2nd", "btn_2nd btn_lnlog btn_cos",
      {"ln  log||raw:lnlogcycle", "cos|[cos⁻¹]|2nd cos"});
  row("cursor pad uses 2nd", "btn_2nd btn_left", {"◄|[2nd]|2nd left"});
  row("hold", "hold:btn_neg hold:btn_power", {"ans||raw:ans", "□√□||raw:nthroot"});
  // The second press of 2nd cancels the first, so the 5 is logged with its strip unmarked.
  row("2nd twice disarms", "btn_2nd btn_2nd btn_5", {"5|E|5"});
  // Both pairs start with 2nd and act on the window instead of the calculation. They leave no
  // entry and no armed 2nd: the 1 that follows is unmarked.
  row("panel and manual log nothing", "btn_2nd btn_add btn_2nd btn_ee btn_1", {"1|A|1"});
}

void KeyLogRecordTest::entriesShowTheFunctionUsed() {
  QFETCH(QString, keys);
  QFETCH(QStringList, log);
  Fixture f;
  f.use(keys);
  QCOMPARE(describe(f.screen.keyLog()), log);
}

void KeyLogRecordTest::copiedLogReplaysToTheSameState_data() {
  QTest::addColumn<QString>("keys");
  const auto row = [](const char* name, const char* keys) {
    QTest::newRow(name) << QString::fromUtf8(keys);
  };
  row("fraction", "2 frac 3 right + 1 enter sin 3 0 enter");
  row("2nd functions and theme",
      "btn_2nd btn_sin 0 . 5 enter btn_2nd btn_sub 4 hold:btn_div enter");
  row("raw key under 2nd", "btn_2nd btn_lnlog btn_cos 1 right enter");
  // Covers the seed too: the random number becomes part of the compared state.
  row("store, random, cursor pad", "7 btn_sto btn_var enter btn_2nd btn_fact btn_2nd btn_left 3");
  row("menu", "math right down enter 8 enter");
  row("holds and toggles",
      "btn_2nd btn_2nd 5 enter hold:btn_neg + 1 enter btn_toggle btn_2nd btn_toggle");
  // The pair in the middle makes no entry, so the replay sees the calculation without it.
  row("panel between keys", "1 + btn_2nd btn_add 2 enter");
  // The log must carry the trailing 2nd although no key has used it, since the dump compares the
  // shift state.
  row("2nd left armed", "4 enter btn_2nd");
}

// The copied text is what numeryx-cli --keys takes: pressed on a fresh calculator it gives the
// same state, and replayed in a window it logs the same text again.
void KeyLogRecordTest::copiedLogReplaysToTheSameState() {
  QFETCH(QString, keys);
  Fixture original;
  original.use(keys);
  const QString text = original.screen.keyLogText();
  QVERIFY(!text.isEmpty());

  CalculatorController replayed{kSeed};
  // replace() changes its string in place, so it works on a copy; text is needed unchanged for the
  // later comparison.
  QString line = text;
  pressKeys(replayed, line.replace(u'\n', u' ').toStdU16String());
  QCOMPARE(stateDump(replayed.state()), stateDump(original.controller.state()));

  // The second round goes through a screen, to show that the copied text is stable: logging its
  // replay gives the same text again.
  Fixture again;
  again.use(QString(text).replace(u'\n', u' '));
  QCOMPARE(again.screen.keyLogText(), text);
  QCOMPARE(stateDump(again.controller.state()), stateDump(original.controller.state()));
}

void KeyLogRecordTest::copyPutsOneLinePerCalculation() {
  Fixture f;
  f.screen.resize(700, 860);
  f.screen.show();
  f.screen.activateWindow();
  f.screen.setFocus();
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(QStringLiteral("before"));
  QTest::keyClick(&f.screen, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(clipboard->text(), QStringLiteral("before"));  // an empty log leaves it alone

  f.use(QStringLiteral("1 + 2 enter btn_2nd btn_sin 3"));
  QTest::keyClick(&f.screen, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  // Enter closes a line, and the unfinished calculation after it gets a line of its own, ended by
  // a newline as well.
  QCOMPARE(clipboard->text(), QStringLiteral("1 + 2 enter\n2nd sin 3\n"));
  // Eight keys make six entries here... the two presses "2nd" and "sin" are logged as one.
  QCOMPARE(f.screen.keyLog().size(), std::size_t{6});  // copying logs nothing

  clipboard->clear();
  f.screen.togglePanel();
  // Ends the sliding at once, so the button's visibility and geometry are checked in the panel's
  // final position.
  f.screen.finishAnimations();
  QWidget* button = nullptr;
  for (QWidget* child : f.screen.panel().findChildren<QWidget*>()) {
    if (child->accessibleName() == u"Copy key log") button = child;
  }
  QVERIFY(button);
  QVERIFY(button->isVisible());
  // Guards against a button that exists but is cut off by the panel's edge.
  QVERIFY(f.screen.panel().rect().contains(button->geometry()));
  QTest::mouseClick(button, Qt::LeftButton);
  QCOMPARE(clipboard->text(), QStringLiteral("1 + 2 enter\n2nd sin 3\n"));
}

// The pill around a used 2nd label must not be cut by the next entry.
void KeyLogRecordTest::markedEntryIsWideEnoughForItsPill() {
  // An entry whose label is much shorter than its strip, so the strip and its pill decide the
  // width.
  detail::HistoryItem item{QStringLiteral("x"),
                           QStringLiteral("clear var"),
                           false,
                           ButtonStyleKind::function,
                           true,
                           QStringLiteral("2nd clearvar")};
  const KeyLogLayout layout = layoutKeyLog({{item, item}}, 400);
  QCOMPARE(layout.chips.size(), std::size_t{2});
  // The pill is as wide as the strip's text in the strip's own font, plus the padding on both
  // sides.
  const qreal pill =
      QFontMetricsF(chipSecondFont()).horizontalAdvance(item.secondLabel) + 2 * kChipMarkPadX;
  QVERIFY(layout.chips[0].rect.width() >= pill);
  // The 0.01 absorbs rounding in the floating-point positions.
  QVERIFY(layout.chips[0].rect.right() + kChipSpacing <= layout.chips[1].rect.left() + 0.01);
}

// A projected log must show the last calculation, not the first, whatever was done to the panel.
void KeyLogRecordTest::logShowsItsNewestEntriesWhenOpenedAndResized() {
  Fixture f;
  // 40 calculations of four keys give 160 entries, enough to overflow the list; the check on the
  // maximum below confirms that there is something to scroll.
  for (int i = 0; i < 40; ++i) f.use(QStringLiteral("1 + 2 enter"));
  f.screen.setPanelOpenAtOnce(true);
  f.screen.resize(760, 860);
  f.screen.show();
  QVERIFY(QTest::qWaitForWindowExposed(&f.screen));
  const QScrollBar* bar = f.screen.panel().list().verticalScrollBar();
  QVERIFY(bar->maximum() > 0);
  QCOMPARE(bar->value(), bar->maximum());

  // A new width can change the scroll range, so the position is compared with the maximum as it is
  // after the resize.
  f.screen.resizePanelBy(-90);
  QCOMPARE(bar->value(), bar->maximum());

  // Scrolls to the oldest entry by hand; closing and reopening the panel must drop that position
  // again.
  f.screen.panel().list().verticalScrollBar()->setValue(0);
  f.screen.togglePanel();
  f.screen.finishAnimations();
  f.screen.togglePanel();
  f.screen.finishAnimations();
  QCOMPARE(bar->value(), bar->maximum());
}

}  // namespace numeryx

// Supplies main() with an application object. The moc include after it is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(numeryx::KeyLogRecordTest)
#include "key_log_record_test.moc"
