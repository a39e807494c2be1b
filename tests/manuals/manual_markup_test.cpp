/*
 * Writes small manual sources into a temporary folder, reads them back with readManual and
 * compares the resulting blocks, or the error, with what the markup should give. The source files
 * are real because includes are resolved by file name. One test checks block kinds and fields, one
 * checks includes and theme-dependent lines, and a table of broken texts checks the error wording.
 * parseExampleKeys is tested by itself, without a file.
 */
#include "manuals/manual_markup.h"

#include <QTemporaryDir>
#include <QtTest>

namespace numeryx {
namespace {

using Kind = ManualBlock::Kind;

// QVERIFY leaves only this helper when it fails, so the calling test goes on and then fails again
// in readManual. The file is closed when the function returns, which puts the whole text on disk
// before it is read.
void write(const QTemporaryDir& dir, const QString& name, const QString& text) {
  QFile file(dir.filePath(name));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(text.toUtf8());
}

QString kinds(const ManualSource& source) {
  // Indexed by the numeric value of the kind, so the order must follow the enum, and a new kind
  // needs a name here or the lookup runs past the array.
  static const char* names[] = {"title", "section", "subsection", "paragraph", "item",
                                "row",   "picture", "example",    "break"};
  QStringList list;
  for (const ManualBlock& block : source.blocks) {
    list << QLatin1String(names[static_cast<int>(block.kind)]);
  }
  return list.join(u' ');
}

}  // namespace

class ManualMarkupTest : public QObject {
  Q_OBJECT

 private slots:
  void blocksOfEachKind();
  void includesAndThemeLines();
  void errorsNameTheirLine_data();
  void errorsNameTheirLine();
  void exampleKeys();
};

void ManualMarkupTest::blocksOfEachKind() {
  QTemporaryDir dir;
  write(dir, QStringLiteral("doc.txt"),
        QStringLiteral("# Titel\n\nErste Zeile\nzweite Zeile.\n## Teil\n### Unterteil\n- eins\n"
                       "- zwei\n| a | b \\| c |\n| 1 | 2 |\n@bild modus Das Raster\n"
                       "@beispiel 2{□/□}3 => 5/3 | Bruch\n@seite\n% Notiz\nEnde"));
  const ManualSource source = readManual(dir.filePath(QStringLiteral("doc.txt")), u"ql"_qs);
  QVERIFY2(source.error.isEmpty(), qPrintable(source.error));
  QCOMPARE(kinds(source),
           u"title paragraph section subsection item item row row picture example break "
           "paragraph"_qs);
  QCOMPARE(source.blocks[1].text, u"Erste Zeile zweite Zeile."_qs);
  QCOMPARE(source.blocks[1].origin, u"doc.txt:3"_qs);
  // Block 6 is the first table row: title 0, paragraph 1, section 2, subsection 3, items 4 and 5.
  // The escaped bar stays inside its cell instead of starting a third one.
  QCOMPARE(source.blocks[6].cells, (QStringList{u"a"_qs, u"b | c"_qs}));
  QCOMPARE(source.blocks[8].name, u"modus"_qs);
  QCOMPARE(source.blocks[8].text, u"Das Raster"_qs);
  QCOMPARE(source.blocks[9].keys, u"2{□/□}3"_qs);
  QCOMPARE(source.blocks[9].shown, u"5/3"_qs);
  QCOMPARE(source.blocks[9].text, u"Bruch"_qs);
}

void ManualMarkupTest::includesAndThemeLines() {
  QTemporaryDir dir;
  write(dir, QStringLiteral("main.txt"), QStringLiteral("# T\n@include teil.txt\nSchluss"));
  write(dir, QStringLiteral("teil.txt"),
        QStringLiteral("Gemeinsam\n\n@wenn ql\nNur QL\n@ende\n@wenn original\nNur Classic\n"
                       "@ende\n"));
  for (const auto& [theme, only] :
       {std::pair{u"ql"_qs, u"Nur QL"_qs}, std::pair{u"original"_qs, u"Nur Classic"_qs}}) {
    const ManualSource source = readManual(dir.filePath(QStringLiteral("main.txt")), theme);
    QVERIFY2(source.error.isEmpty(), qPrintable(source.error));
    QStringList texts;
    for (const ManualBlock& block : source.blocks) texts << block.text;
    // The closing text after the included blocks shows that reading resumes in the outer file. Of
    // the two theme sections just the matching one appears, and the command lines leave no blocks.
    QCOMPARE(texts, (QStringList{u"T"_qs, u"Gemeinsam"_qs, only, u"Schluss"_qs}));
  }
}

void ManualMarkupTest::errorsNameTheirLine_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("error");
  QTest::newRow("example without arrow")
      << u"# T\n@beispiel 1+1"_qs << u"doc.txt:2 has an example without =>"_qs;
  QTest::newRow("open brace") << u"# T\n\n@beispiel {2nd => 1"_qs << u"doc.txt:3 has an open {"_qs;
  QTest::newRow("unknown command") << u"@bilder x"_qs << u"doc.txt:1 has an unknown @ line"_qs;
  QTest::newRow("missing include") << u"@include fehlt.txt"_qs << u"fehlt.txt cannot be read"_qs;
  // The text is saved as doc.txt, so this line includes its own file, and the reader must end with
  // an error instead of recursing on.
  QTest::newRow("including itself")
      << u"@include doc.txt"_qs << u"doc.txt:1 includes too deeply"_qs;
}

void ManualMarkupTest::errorsNameTheirLine() {
  QFETCH(QString, text);
  QFETCH(QString, error);
  QTemporaryDir dir;
  write(dir, QStringLiteral("doc.txt"), text);
  const ManualSource source = readManual(dir.filePath(QStringLiteral("doc.txt")), u"ql"_qs);
  // Only the end is compared, so anything before the file name, such as the temporary folder, does
  // not matter.
  QVERIFY2(source.error.endsWith(error), qPrintable(source.error));
}

void ManualMarkupTest::exampleKeys() {
  // Five keys come out: the digits split into 1 and 2, the space between the two labels gives no
  // key, and the space within the second label is kept.
  const auto keys = parseExampleKeys(u"12{□/□} {ln log}+"_qs);
  QVERIFY(keys);
  QStringList seen;
  for (const ExampleKey& key : *keys) seen << (key.label ? u"{"_qs + key.text + u"}"_qs : key.text);
  QCOMPARE(seen, (QStringList{u"1"_qs, u"2"_qs, u"{□/□}"_qs, u"{ln log}"_qs, u"+"_qs}));
}

}  // namespace numeryx

QTEST_MAIN(numeryx::ManualMarkupTest)
#include "manual_markup_test.moc"
