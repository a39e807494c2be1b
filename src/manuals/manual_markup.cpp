/*
 * Reads a manual's source line by line into a flat list of blocks. The reader first handles theme
 * conditions, comments and includes, then passes the remaining lines on to be classified; plain
 * lines collect in a paragraph that is emitted when something else begins. Included files append
 * to the same list, so their blocks land where the include stands. The first error stops the
 * reading at all levels and is returned beside the blocks read so far.
 */
#include "manuals/manual_markup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace numeryx {

namespace {

constexpr int kMaxIncludeDepth = 4;

class Reader {
 public:
  explicit Reader(QString theme) : theme_(std::move(theme)) {}

  bool read(const QString& path, int depth) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return fail(path, "cannot be read");
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    const QString name = QFileInfo(path).fileName();
    bool keep = true;
    for (int i = 0; i < lines.size(); ++i) {
      const QString line = lines[i].trimmed();
      const QString origin = name + u':' + QString::number(i + 1);
      if (line.startsWith(u"@wenn ")) {
        // Conditions do not nest: a further @wenn replaces the current one, and @ende lifts
        // whichever holds. The flag belongs to this call, so a condition neither reaches into an
        // included file nor outlasts its own.
        keep = line.mid(6).trimmed() == theme_;
        continue;
      }
      if (line == u"@ende") {
        keep = true;
        continue;
      }
      // A comment does not end a paragraph; the text lines before and after it are joined.
      if (!keep || line.startsWith(u'%')) continue;
      if (line.startsWith(u"@include ")) {
        // Emits the text before the include first, so that it stays ahead of the included blocks.
        endParagraph();
        // The top file has depth 0, so a chain may go down to depth 4. The limit also ends files
        // that include each other.
        if (depth >= kMaxIncludeDepth) return fail(origin, "includes too deeply");
        const QString included = QFileInfo(path).dir().filePath(line.mid(9).trimmed());
        if (!read(included, depth + 1)) return false;
        continue;
      }
      if (!block(line, origin)) return false;
    }
    endParagraph();
    return true;
  }

  // Moves the blocks out, so it is meant as the last call on a reader.
  ManualSource take() { return {std::move(blocks_), error_}; }

 private:
  // Returns false so that callers can record the error and leave in one statement.
  bool fail(const QString& where, const char* what) {
    error_ = where + u' ' + QString::fromUtf8(what);
    return false;
  }

  void add(ManualBlock::Kind kind, const QString& text, const QString& origin) {
    blocks_.push_back(ManualBlock{kind, text, {}, {}, {}, {}, origin});
  }

  void endParagraph() {
    if (paragraph_.isEmpty()) return;
    add(ManualBlock::Kind::paragraph, paragraph_.join(u' '), paragraphOrigin_);
    paragraph_.clear();
  }

  bool block(const QString& line, const QString& origin) {
    using K = ManualBlock::Kind;
    if (line.isEmpty()) {
      endParagraph();
      return true;
    }
    const bool starts = line.startsWith(u"# ") || line.startsWith(u"## ") ||
                        line.startsWith(u"### ") || line.startsWith(u"- ") ||
                        line.startsWith(u'|') || line.startsWith(u'@');
    if (!starts) {
      // A paragraph is reported under its first line, although it is emitted only later.
      if (paragraph_.isEmpty()) paragraphOrigin_ = origin;
      paragraph_ << line;
      return true;
    }
    endParagraph();
    if (line.startsWith(u"### ")) {
      add(K::subsection, line.mid(4), origin);
    } else if (line.startsWith(u"## ")) {
      add(K::section, line.mid(3), origin);
    } else if (line.startsWith(u"# ")) {
      add(K::title, line.mid(2), origin);
    } else if (line.startsWith(u"- ")) {
      add(K::listItem, line.mid(2), origin);
    } else if (line.startsWith(u'|')) {
      // \| is a bar inside a cell.
      constexpr char16_t kBar = u'\uE000';
      // Escaped bars are swapped for a private-use character before the split and restored
      // afterwards: | a \| b | c | gives the cells "a | b" and "c".
      QStringList cells = QString(line).replace(QStringLiteral("\\|"), QChar(kBar)).split(u'|');
      // The line starts with a bar, so the first piece is the nothing before it.
      cells.removeFirst();
      // Drops just the piece after the closing bar; a blank cell before that bar is kept, and the
      // closing bar itself may be missing.
      if (!cells.isEmpty() && cells.last().trimmed().isEmpty()) cells.removeLast();
      for (QString& cell : cells) cell = cell.trimmed().replace(QChar(kBar), u'|');
      add(K::tableRow, {}, origin);
      blocks_.back().cells = cells;
    } else if (line == u"@seite") {
      add(K::pageBreak, {}, origin);
    } else if (line.startsWith(u"@bild ")) {
      const QString rest = line.mid(6).trimmed();
      const qsizetype space = rest.indexOf(u' ');
      add(K::picture, space < 0 ? QString() : rest.mid(space + 1).trimmed(), origin);
      blocks_.back().name = space < 0 ? rest : rest.left(space);
    } else if (line.startsWith(u"@beispiel ")) {
      const QString rest = line.mid(10);
      // Splits at the first arrow: 2+3= => 5 | Summe gives the keys 2+3=, the result 5 and the
      // caption Summe. A bar counts as separator only with a blank on both sides.
      const qsizetype arrow = rest.indexOf(u"=>");
      if (arrow < 0) return fail(origin, "has an example without =>");
      add(K::example, {}, origin);
      blocks_.back().keys = rest.left(arrow).trimmed();
      const QString shown = rest.mid(arrow + 2);
      const qsizetype bar = shown.indexOf(QStringLiteral(" | "));
      blocks_.back().shown = (bar < 0 ? shown : shown.left(bar)).trimmed();
      if (bar >= 0) blocks_.back().text = shown.mid(bar + 3).trimmed();
      // Checked here, where the line is known, so that the message can name it.
      if (!parseExampleKeys(blocks_.back().keys)) return fail(origin, "has an open {");
    } else {
      return fail(origin, "has an unknown @ line");
    }
    return true;
  }

  QString theme_;
  std::vector<ManualBlock> blocks_;
  QStringList paragraph_;
  QString paragraphOrigin_;
  QString error_;
};

}  // namespace

ManualSource readManual(const QString& path, const QString& theme) {
  Reader reader(theme);
  // The return value is not needed, since a failure also leaves its message in the result.
  reader.read(path, 0);
  return reader.take();
}

// Reads {2nd} 7+ as the key 2nd and the characters 7 and +. Blanks inside braces belong to the
// label.
std::optional<std::vector<ExampleKey>> parseExampleKeys(const QString& keys) {
  std::vector<ExampleKey> presses;
  for (qsizetype i = 0; i < keys.size(); ++i) {
    const QChar c = keys[i];
    if (c.isSpace()) continue;
    if (c == u'{') {
      const qsizetype end = keys.indexOf(u'}', i + 1);
      if (end < 0) return std::nullopt;
      presses.push_back({true, keys.mid(i + 1, end - i - 1)});
      i = end;
    } else {
      presses.push_back({false, QString(c)});
    }
  }
  return presses;
}

}  // namespace numeryx
