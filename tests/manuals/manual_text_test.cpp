// The manuals against the calculator: every worked example is typed on the calculator's keys
// and must show what the manual prints, and every key and menu word they name must exist.
#include <QRegularExpression>
#include <QtTest>
#include <set>

#include "display/screens/screen.h"
#include "display/screens/screen_rows.h"
#include "engine/messages/message_catalog.h"
#include "manuals/manual_keys.h"
#include "manuals/manual_markup.h"
#include "screens/calculator_screen.h"
#include "state/format/result_plain_text.h"

namespace numeryx {
namespace {

// One manual source: the file name without its ending, and the theme name that readManual uses to
// choose theme-dependent lines.
struct Document {
  const char* name;
  const char* theme;
};

// The order matters where texts are shared: the tests drop repeats, so a shared example or key is
// run and reported for the first manual that holds it.
constexpr Document kDocuments[] = {
    {"01_QL-Spickzettel", "ql"},
    {"02_QL-Kurzanleitung", "ql"},
    {"03_QL-Bedienungsanleitung", "ql"},
    {"03_CLASSIC-Bedienungsanleitung", "original"},
};

std::vector<ManualBlock> blocksOf(const Document& document) {
  // The folder macro must be a quoted literal, because it is joined to the rest of the path at
  // compile time.
  const ManualSource source =
      readManual(QStringLiteral(NUMERYX_MANUAL_DIR "/%1.txt").arg(QLatin1String(document.name)),
                 QLatin1String(document.theme));
  // This helper returns a value and also runs while test rows are being built, where QVERIFY
  // cannot be used. Aborting keeps an unreadable manual from passing as one with no examples.
  if (!source.error.isEmpty()) qFatal("%s", qPrintable(source.error));
  return source.blocks;
}

// The texts of a block that the reader sees, where keys and menu words are marked.
QStringList textsOf(const ManualBlock& block) {
  // Table cells come first, then the block's text. The keys of an example are left out, as they
  // have a syntax of their own that parseExampleKeys reads.
  QStringList texts = block.cells;
  texts << block.text;
  return texts;
}

// Each {label} or «word» of a text, by its opening and closing mark.
QStringList marked(const QString& text, QChar open, QChar close) {
  QStringList found;
  // In "{a} {b}" the first pass finds the marks at 0 and 2 and takes "a", and the next search
  // finds the opening mark at 4 and takes "b". The marks themselves are not part of the result,
  // and an opening mark without a closing one ends the search.
  for (qsizetype i = text.indexOf(open); i >= 0; i = text.indexOf(open, i + 1)) {
    const qsizetype end = text.indexOf(close, i + 1);
    if (end < 0) break;
    found << text.mid(i + 1, end - i - 1);
  }
  return found;
}

QString plainRow(const std::u16string& row) {
  QString text = QString::fromStdU16String(row);
  // Removing these marks leaves the bare words, so a menu word from a manual can be found even
  // where the row has a mark beside or inside it.
  for (const QChar mark : {u'«', u'»', u'⟦', u'⟧'}) text.remove(mark);
  return text;
}

// Presses an example's keys on a fresh calculator; returns an empty string for a key the
// keypad does not have, else "" and leaves the state in `controller`.
QString press(CalculatorScreen& screen, const QString& keys) {
  // A key string that does not parse counts as no keys at all. Nothing is pressed then, and the
  // example has to fail on the comparison of the result.
  for (const ExampleKey& key : parseExampleKeys(keys).value_or(std::vector<ExampleKey>{})) {
    const auto found = key.label ? keyByLabel(key.text) : keyByCharacter(key.text.at(0));
    // Pressing stops at the first unknown key, with the earlier ones already tapped. The message
    // names the key and the caller treats any text as a failure.
    if (!found) return QStringLiteral("no key answers to \"%1\"").arg(key.text);
    // A function on the second level takes two taps, 2nd and then the key that carries it.
    if (found->second) screen.tapKey(QStringLiteral("btn_2nd"));
    screen.tapKey(found->keyId);
  }
  return {};
}

// What the calculator shows after an example: the newest result as plain text, the error
// message on one line, or in the other views their rows.
QStringList shown(const CalculatorState& state) {
  // An error takes precedence over the view. Its line break becomes a space because the manual
  // prints the message on one line.
  if (state.errorMessage) {
    return {QString::fromStdU16String(*state.errorMessage).replace(u'\n', u' ')};
  }
  if (state.view == CalcView::main) {
    return {QString::fromStdU16String(resultPlainText(state.result))};
  }
  QStringList rows;
  for (const std::u16string& row : screenRows(buildScreen(state))) rows << plainRow(row);
  return rows;
}

// Every row of every menu and set-up screen, walked page by page and item by item.
QStringList allMenuRows() {
  // Each entry is a sequence of key ids separated by single spaces, which the loop below splits
  // and taps in order.
  const QStringList openers = {
      QStringLiteral("btn_math"),           QStringLiteral("btn_2nd btn_pi"),
      QStringLiteral("btn_2nd btn_lparen"), QStringLiteral("btn_2nd btn_8"),
      QStringLiteral("btn_2nd btn_9"),      QStringLiteral("btn_mode"),
      QStringLiteral("btn_2nd btn_0"),      QStringLiteral("btn_data"),
      QStringLiteral("btn_2nd btn_data"),   QStringLiteral("btn_2nd btn_fact"),
      QStringLiteral("btn_2nd btn_sto"),    QStringLiteral("btn_2nd btn_mul"),
      QStringLiteral("btn_table"),          QStringLiteral("btn_2nd btn_table"),
      QStringLiteral("btn_2nd btn_var"),    QStringLiteral("btn_table btn_1 btn_enter btn_enter"),
  };
  QStringList sub;
  // Nine item numbers for each of three openers add 27 sequences to the 16 above, so 43 screens
  // are walked.
  for (int item = 1; item <= 9; ++item) {
    // The conversion groups, the statistics set-ups and the distribution forms.
    for (const QString& opener :
         {QStringLiteral("btn_2nd btn_8"), QStringLiteral("btn_2nd btn_data"),
          QStringLiteral("btn_2nd btn_data btn_right")}) {
      sub << opener + QStringLiteral(" btn_%1").arg(item);
    }
  }
  QStringList rows;
  constexpr int kPages = 6;
  constexpr int kItems = 24;
  for (const QString& opener : openers + sub) {
    // A new calculator for each opener keeps modes and entries left by one menu from changing the
    // rows of the next.
    CalculatorController controller;
    CalculatorScreen screen(controller);
    for (const QString& key : opener.split(u' ')) screen.tapKey(key);
    for (int page = 0; page < kPages; ++page) {
      for (int item = 0; item < kItems; ++item) {
        // The rows are read before the key is tapped, so the first item of a page is included. The
        // number of steps is fixed at 24 items on each of 6 pages and does not depend on the
        // menu's length. A menu longer than that would be read only in part, and the rows seen
        // repeatedly are removed at the end.
        for (const std::u16string& row : screenRows(buildScreen(controller.state()))) {
          rows << plainRow(row);
        }
        screen.tapKey(QStringLiteral("btn_down"));
      }
      screen.tapKey(QStringLiteral("btn_right"));
    }
  }
  rows.removeDuplicates();
  return rows;
}

// The messages the section on error messages explains: the shown text of each table row's first
// cell.
QStringList explainedMessages(const std::vector<ManualBlock>& blocks) {
  QStringList messages;
  bool inSection = false;
  for (const ManualBlock& block : blocks) {
    // A section heading switches the collection on or off according to its title. Subsections
    // leave it unchanged, so tables below them still count.
    if (block.kind == ManualBlock::Kind::section) {
      inSection = block.text.contains(QStringLiteral("Fehlermeldungen"));
    }
    if (!inSection || block.kind != ManualBlock::Kind::tableRow || block.cells.size() < 3) {
      continue;
    }
    // The second and third cells must both hold text. A row that merely lists a message does not
    // count as explaining it.
    const bool explained =
        !block.cells[1].trimmed().isEmpty() && !block.cells[2].trimmed().isEmpty();
    if (!explained) continue;
    // Splitting at the backquote puts the quoted parts at odd positions: "`A` oder `B`" gives an
    // empty part, A, the word between, B and an empty part, so A and B are taken. One row can thus
    // explain several messages.
    const QStringList parts = block.cells[0].split(u'`');
    for (qsizetype i = 1; i < parts.size(); i += 2) messages << parts[i];
  }
  return messages;
}

// A catalog text as the manual may show it: a name of its own in place of {1} and {2}, and one
// line where the display breaks it.
QRegularExpression shownForm(std::u16string_view text) {
  // Escaping comes first so that dots and brackets in a message are taken literally. It also puts
  // a backslash before braces and line breaks, which is why the replacements below look for the
  // escaped forms.
  QString pattern = QRegularExpression::escape(QString::fromStdU16String(std::u16string(text)));
  for (const QString& slot : {QStringLiteral("\\{1\\}"), QStringLiteral("\\{2\\}")}) {
    // At least one character must stand in for the placeholder, so a message with the name left
    // out does not match.
    pattern.replace(slot, QStringLiteral(".+"));
  }
  pattern.replace(QStringLiteral("\\\n"), QStringLiteral(" "));
  // The whole text has to match. Without the anchors a short message would count as explained
  // wherever a longer one contains it.
  return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

}  // namespace

class ManualTextTest : public QObject {
  Q_OBJECT

 private slots:
  void examplesShowWhatTheManualsPrint_data();
  void examplesShowWhatTheManualsPrint();
  void namedKeysExist_data();
  void namedKeysExist();
  void menuWordsExist();
  void everyMessageIsExplained();
};

void ManualTextTest::examplesShowWhatTheManualsPrint_data() {
  QTest::addColumn<QString>("theme");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("expected");
  std::set<QString> seen;  // the two full manuals share their text
  for (const Document& document : kDocuments) {
    for (const ManualBlock& block : blocksOf(document)) {
      if (block.kind != ManualBlock::Kind::example) continue;
      // An example that two manuals take from one included file has the same origin and keys, and
      // runs once, with the theme of the earlier manual.
      if (!seen.insert(block.origin + block.keys).second) continue;
      QTest::newRow(qPrintable(block.origin))
          << QString::fromLatin1(document.theme) << block.keys << block.shown;
    }
  }
}

void ManualTextTest::examplesShowWhatTheManualsPrint() {
  QFETCH(QString, theme);
  QFETCH(QString, keys);
  QFETCH(QString, expected);
  CalculatorController controller;
  LastingState lasting;
  lasting.theme = theme == u"ql" ? CalcTheme::ql : CalcTheme::original;
  // The theme is set before the screen is built. Each example starts on a new calculator, so no
  // example depends on the one before it.
  controller.restoreLasting(std::move(lasting));
  CalculatorScreen screen(controller);
  const QString problem = press(screen, keys);
  QVERIFY2(problem.isEmpty(), qPrintable(problem));
  const QStringList actual = shown(controller.state());
  // The same choice as in shown: an error or the main view gives a single text that must match
  // exactly. In the other views the expected text may be part of any row, such as one entry of a
  // menu.
  if (controller.state().view == CalcView::main || controller.state().errorMessage) {
    QCOMPARE(actual.value(0), expected);
    return;
  }
  const bool found = std::any_of(actual.begin(), actual.end(),
                                 [&](const QString& row) { return row.contains(expected); });
  QVERIFY2(found, qPrintable(QStringLiteral("\"%1\" is not among the rows: %2")
                                 .arg(expected, actual.join(QStringLiteral(" / ")))));
}

void ManualTextTest::namedKeysExist_data() {
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("origin");
  std::set<QString> seen;
  for (const Document& document : kDocuments) {
    for (const ManualBlock& block : blocksOf(document)) {
      QStringList labels;
      for (const QString& text : textsOf(block)) {
        // The opening brace stays in front to tell a label from a single character: the label ln
        // is stored as "{ln", the plus key as "+". namedKeysExist relies on this to choose the
        // lookup.
        for (const QString& label : marked(text, u'{', u'}')) labels << QStringLiteral("{") + label;
      }
      for (const ExampleKey& key :
           parseExampleKeys(block.keys).value_or(std::vector<ExampleKey>{})) {
        labels << (key.label ? QStringLiteral("{") + key.text : key.text);
      }
      for (const QString& label : labels) {
        // Each key is tested once, with the place where it was first found. A wrong name that is
        // used in several places is therefore reported only for the first.
        if (seen.insert(label).second) QTest::newRow(qPrintable(label)) << label << block.origin;
      }
    }
  }
}

void ManualTextTest::namedKeysExist() {
  QFETCH(QString, label);
  QFETCH(QString, origin);
  // For "{ln" the brace is cut off and ln is looked up as a label, while "+" goes to the lookup by
  // character.
  const bool exists = label.startsWith(u'{') ? keyByLabel(label.mid(1)).has_value()
                                             : keyByCharacter(label.at(0)).has_value();
  QVERIFY2(exists, qPrintable(QStringLiteral("%1 names the key \"%2\", which the calculator does "
                                             "not have")
                                  .arg(origin, label)));
}

void ManualTextTest::menuWordsExist() {
  // Read once for all manuals, since walking the menus means building thousands of screens.
  const QStringList rows = allMenuRows();
  QStringList missing;
  for (const Document& document : kDocuments) {
    for (const ManualBlock& block : blocksOf(document)) {
      for (const QString& text : textsOf(block)) {
        for (const QString& word : marked(text, u'«', u'»')) {
          const bool found = std::any_of(rows.begin(), rows.end(),
                                         [&](const QString& row) { return row.contains(word); });
          // Missing words are collected instead of stopping at the first, so one run lists them
          // all with their places.
          if (!found) missing << block.origin + QStringLiteral(": ") + word;
        }
      }
    }
  }
  missing.removeDuplicates();
  QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
}

void ManualTextTest::everyMessageIsExplained() {
  for (const Document& document : kDocuments) {
    // Only the two full manuals have to explain the messages; the cheat sheet and the short guide
    // are skipped.
    if (!QByteArray(document.name).contains("Bedienungsanleitung")) continue;
    const QStringList explained = explainedMessages(blocksOf(document));
    // If the section is renamed or its table changes shape, this fails with the manual's name
    // instead of listing each message as missing.
    QVERIFY2(!explained.isEmpty(), document.name);
    QStringList missing;
    // The ids are made by casting a counter, so the message enum must run from 0 without gaps.
    for (std::size_t id = 0; id < kMessageIdCount; ++id) {
      const std::u16string_view text = messageTemplate(static_cast<MessageId>(id));
      const QRegularExpression form = shownForm(text);
      QVERIFY2(form.isValid(), qPrintable(form.errorString()));
      // The check goes one way: each message of the catalog needs an explanation, but an explained
      // text that matches no message is not reported.
      const bool found = std::any_of(explained.begin(), explained.end(), [&](const QString& shown) {
        return form.match(shown).hasMatch();
      });
      if (!found) missing << QString::fromStdU16String(std::u16string(text)).replace(u'\n', u' ');
    }
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("%1 does not explain (cause and cure) the messages:\n%2")
                            .arg(QLatin1String(document.name), missing.join(u'\n'))));
  }
}

}  // namespace numeryx

QTEST_MAIN(numeryx::ManualTextTest)
#include "manual_text_test.moc"
