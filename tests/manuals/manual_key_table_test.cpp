// The manuals' table of keys against the keypad's table: every key of the keypad has a row,
// and each row names the 2nd functions the keypad gives its keys.
#include <QtTest>
#include <set>

#include "manuals/manual_keys.h"
#include "manuals/manual_markup.h"

namespace numeryx {
namespace {

constexpr const char* kManual = "03_QL-Bedienungsanleitung";
const QStringList kKeyTableHead = {QStringLiteral("Taste"), QStringLiteral("Hauptfunktion"),
                                   QStringLiteral("mit {2nd}")};

// The rows of the tables whose head is kKeyTableHead.
std::vector<QStringList> keyTableRows() {
  const ManualSource source =
      readManual(QStringLiteral(NUMERYX_MANUAL_DIR "/%1.txt").arg(QLatin1String(kManual)),
                 QStringLiteral("ql"));
  // This helper is not a test slot, so an unreadable manual ends the program instead of failing a
  // check.
  if (!source.error.isEmpty()) qFatal("%s", qPrintable(source.error));
  std::vector<QStringList> rows;
  bool inKeyTable = false;
  bool previousWasRow = false;
  for (const ManualBlock& block : source.blocks) {
    const bool row = block.kind == ManualBlock::Kind::tableRow;
    // A row that follows anything but a row begins a new table, and as its head it decides whether
    // the rows after it are collected. The head itself is not. Two tables with no other block
    // between them would count as one.
    if (row && !previousWasRow) {
      inKeyTable = block.cells == kKeyTableHead;
    } else if (row && inKeyTable) {
      rows.push_back(block.cells);
    }
    previousWasRow = row;
  }
  return rows;
}

// The texts between braces, in order: "{A} {B}" gives A and B. An opening brace without a closing
// one ends the search.
QStringList labelsIn(const QString& cell) {
  QStringList labels;
  for (qsizetype i = cell.indexOf(u'{'); i >= 0; i = cell.indexOf(u'{', i + 1)) {
    const qsizetype end = cell.indexOf(u'}', i);
    if (end < 0) break;
    labels << cell.mid(i + 1, end - i - 1);
  }
  return labels;
}

// Returns a pointer into kKeypadKeys, so that two labels of the same key give the same address.
// Null when the label is unknown or its key is not on the keypad.
const KeyDefinition* keyDefinition(const QString& label) {
  const std::optional<ManualKey> key = keyByLabel(label);
  if (!key) return nullptr;
  for (const KeyDefinition& definition : kKeypadKeys) {
    if (fromView(definition.keyId) == key->keyId) return &definition;
  }
  return nullptr;
}

// What the third cell starts with: the keys' 2nd labels as the key log prints them, or the
// name of the drawing a key shows instead.
QString expectedSecond(const std::vector<const KeyDefinition*>& keys) {
  QStringList seconds;
  for (const KeyDefinition* key : keys) {
    // The first key with a drawing decides the result for the whole row, even if labels of earlier
    // keys have been gathered.
    if (key->secondFace == SecondFace::moon) return QStringLiteral("Mond-Symbol");
    if (key->secondFace == SecondFace::document) return QStringLiteral("Dokument-Symbol");
    if (!printedSecond(*key).empty()) seconds << fromView(printedSecond(*key));
  }
  return seconds.isEmpty() ? QStringLiteral("–") : seconds.join(QStringLiteral(", "));
}

}  // namespace

// Qt Test finds the private slots through the meta-object, which is why the moc output is included
// at the end.
class ManualKeyTableTest : public QObject {
  Q_OBJECT

 private slots:
  void rowsNameTheKeypadsSecondFunctions();
};

void ManualKeyTableTest::rowsNameTheKeypadsSecondFunctions() {
  const std::vector<QStringList> rows = keyTableRows();
  QVERIFY2(!rows.empty(), kManual);
  std::set<const KeyDefinition*> described;
  // Collected rather than checked one by one, so that a single run reports all the faults.
  QStringList faults;
  for (const QStringList& row : rows) {
    // Returns from the test on a mismatch, before row[2] is read.
    QCOMPARE(row.size(), kKeyTableHead.size());
    std::vector<const KeyDefinition*> keys;
    for (const QString& label : labelsIn(row[0])) {
      const KeyDefinition* key = keyDefinition(label);
      if (!key) faults << QStringLiteral("no key %1").arg(label);
      if (key) keys.push_back(key);
      // An unknown label puts a null pointer into the set, which matches no key in the loop below.
      described.insert(key);
    }
    const QString second = expectedSecond(keys);
    const QString cell = row[2];
    // The name of a drawing may stand anywhere in the cell. Labels must open it and be followed by
    // nothing, a colon or " (", so a cell that begins with "sinh" does not pass for "sin".
    const bool names = second.endsWith(u"-Symbol")
                           ? cell.contains(second)
                           : cell == second || cell.startsWith(second + u':') ||
                                 cell.startsWith(second + QStringLiteral(" ("));
    if (!names) faults << QStringLiteral("%1: \"%2\" does not name %3").arg(row[0], cell, second);
  }
  // The opposite direction: each key of the keypad must have turned up in some row's first cell.
  for (const KeyDefinition& key : kKeypadKeys) {
    if (!described.contains(&key))
      faults << QStringLiteral("no row for %1").arg(fromView(key.keyId));
  }
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

}  // namespace numeryx

QTEST_MAIN(numeryx::ManualKeyTableTest)
#include "manual_key_table_test.moc"
