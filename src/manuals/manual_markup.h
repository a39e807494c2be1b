#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace numeryx {

// The manuals' sources, one block per construct:
//   # Title / ## Section / ### Subsection     headings (the first # is the document's title)
//   - item                                    a list item
//   | cell | cell |                           a table row; the first row of a table is its head
//                                             (\| is a bar inside a cell)
//   @bild NAME[@THEME] Caption                a picture of the calculator made at build time
//   @beispiel KEYS => SHOWN [| Caption]       a worked example: keys and the displayed result
//   @seite                                    a page break
//   @include FILE                             another source, relative to this one
//   @wenn THEME ... @ende                     lines for one theme only (ql or original)
//   % comment
// Other lines are text; a blank line ends a paragraph. In text, {label} is a calculator key,
// `text` what the display shows, «WORD» a word of a menu or set-up screen, **text** bold.
struct ManualBlock {
  enum class Kind {
    title,
    section,
    subsection,
    paragraph,
    listItem,
    tableRow,
    picture,
    example,
    pageBreak
  };
  Kind kind;
  QString text;       // heading, paragraph or item text; the picture's caption
  QStringList cells;  // table rows
  QString name;       // the picture's name
  QString keys;       // the example's keys
  QString shown;      // the example's displayed result
  QString origin;     // file:line, for messages
};

struct ManualSource {
  std::vector<ManualBlock> blocks;
  QString error;  // empty when the source was read completely
};

// Reads a source and the files it includes, keeping the lines meant for `theme`.
ManualSource readManual(const QString& path, const QString& theme);

// An example's keys as presses: "{2nd}" is a key by its label, any other character outside
// braces is typed as that character; blanks only separate.
struct ExampleKey {
  bool label;  // a key label, else a character to type
  QString text;
};
std::optional<std::vector<ExampleKey>> parseExampleKeys(const QString& keys);

}  // namespace numeryx
