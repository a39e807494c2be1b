/*
 * Turns a Screen into text rows by visiting its variant: RowsOf has an overload per alternative,
 * so a new kind of screen needs one here before the visit compiles. Rows are built from the inside
 * out: cell text first, then the joined row, then its inverse marks. For a RowScreen an optional
 * header row comes first, the body rows follow, and the scroll marks go on last because they
 * belong to the finished first and last rows.
 */
#include "display/screens/screen_rows.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "display/frame/error_screen.h"
#include "state/text/text_concat.h"

namespace numeryx {
namespace {

std::u16string inverse(std::u16string_view text) { return concat({u"«", text, u"»"}); }

// The blank goes in only after existing text, so an empty row that gets "↑" reads "↑" and not "
// ↑".
void appendCell(std::u16string& row, std::u16string_view cell) {
  if (!row.empty()) row += u' ';
  row += cell;
}

std::u16string mainViewRow(const MainViewRow& shown) {
  const DisplayLine& line = shown.line;
  std::u16string row = line.text;
  if (line.opN) {
    const std::string digits = std::to_string(*line.opN);
    appendCell(row, concat({u"n=", std::u16string(digits.begin(), digits.end())}));
  }
  if (line.secondText) appendCell(row, *line.secondText);
  return shown.selected ? inverse(row) : row;
}

// The inverse marks sit inside the cursor marks: an inverse cell "5" that holds the cursor gives
// ⟦«5»⟧.
std::u16string cellText(const Cell& cell) {
  const std::u16string text = cell.inverse ? inverse(cell.text) : cell.text;
  return cell.blinkingCursor ? concat({u"⟦", text, u"⟧"}) : text;
}

// Every cell takes its place, an empty one too, so that columns stay apart.
std::u16string rowText(const Row& row) {
  std::u16string text;
  for (std::size_t i = 0; i < row.cells.size(); ++i) {
    if (i > 0) text += u' ';
    text += cellText(row.cells[i]);
  }
  return row.inverse ? inverse(text) : text;
}

struct HeaderText {
  std::optional<std::u16string> operator()(std::monostate) const { return std::nullopt; }
  std::optional<std::u16string> operator()(const Title& title) const { return inverse(title.text); }
  std::optional<std::u16string> operator()(const PageTabs& tabs) const {
    std::u16string text;
    for (std::size_t i = 0; i < tabs.titles.size(); ++i) {
      // An active index outside the titles matches none of them, and no tab is marked.
      const bool active = static_cast<int>(i) == tabs.active;
      appendCell(text, active ? inverse(tabs.titles[i]) : tabs.titles[i]);
    }
    return text;
  }
};

struct RowsOf {
  std::vector<std::u16string> operator()(const MainView& view) const {
    std::vector<std::u16string> rows;
    for (const MainViewRow& row : view.rows) rows.push_back(mainViewRow(row));
    return rows;
  }

  std::vector<std::u16string> operator()(const ErrorScreen& screen) const {
    std::vector<std::u16string> rows;
    for (const ErrorRow& row : errorScreenRows(screen.message, kScreenRowsErrorCells)) {
      rows.push_back(row.header ? inverse(row.text) : row.text);
    }
    return rows;
  }

  std::vector<std::u16string> operator()(const RowScreen& screen) const {
    std::vector<std::u16string> rows;
    if (auto header = std::visit(HeaderText{}, screen.header)) rows.push_back(std::move(*header));
    for (const Row& row : screen.rows) rows.push_back(rowText(row));
    // front() and back() need a row, so marks without any rows get an empty one. A single row
    // takes both arrows: "x ↑ ↓".
    if ((screen.marks.up || screen.marks.down) && rows.empty()) rows.emplace_back();
    if (screen.marks.up) appendCell(rows.front(), u"↑");
    if (screen.marks.down) appendCell(rows.back(), u"↓");
    return rows;
  }

  std::vector<std::u16string> operator()(BlankScreen) const { return {}; }
};

}  // namespace

std::vector<std::u16string> screenRows(const Screen& screen) {
  return std::visit(RowsOf{}, screen);
}

}  // namespace numeryx
