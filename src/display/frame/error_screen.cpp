/*
 * Lays out an error message as rows of text for the display. The message is cut at its line
 * breaks; a line that fits becomes one row, and a wider one is refilled word by word. Widths are
 * measured by visualWidth, not in code units.
 */
#include "display/frame/error_screen.h"

#include <algorithm>

#include "display/screens/main_view.h"
#include "engine/messages/message_catalog.h"

namespace numeryx {
namespace {

void appendWrapped(std::vector<ErrorRow>& rows, std::u16string_view line, int cellsPerRow) {
  std::u16string row;
  std::size_t start = 0;
  while (start <= line.size()) {
    const std::size_t blank = std::min(line.find(u' ', start), line.size());
    const std::u16string_view word = line.substr(start, blank - start);
    const int width = visualWidth(row) + (row.empty() ? 0 : 1) + visualWidth(word);
    // The blank before the word counts too: in 10 cells, at one cell a letter, "syntax error"
    // needs 6 + 1 + 5 = 12, so "error" starts a new row. An empty row takes its word whatever the
    // width.
    if (!row.empty() && width > cellsPerRow) {
      rows.push_back({std::move(row)});
      row.clear();
    }
    if (!row.empty()) row += u' ';
    row += word;
    start = blank + 1;
  }
  rows.push_back({std::move(row)});
}

}  // namespace

std::vector<ErrorRow> errorScreenRows(std::u16string_view message, int cellsPerRow) {
  std::vector<ErrorRow> rows{{messageText(MessageId::errorScreenTitle), true}};
  std::size_t start = 0;
  while (true) {
    const std::size_t lineBreak = message.find(u'\n', start);
    // Without a further break the length is huge, and substr cuts it to the rest of the message.
    const std::u16string_view line = message.substr(start, lineBreak - start);
    if (visualWidth(line) <= cellsPerRow) {
      rows.push_back({std::u16string(line)});
    } else {
      appendWrapped(rows, line, cellsPerRow);
    }
    if (lineBreak == message.npos) break;
    start = lineBreak + 1;
  }
  while (rows.size() < kErrorScreenMinRows) rows.push_back({});
  return rows;
}

}  // namespace numeryx
