#include "manuals/page_breaks.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <cmath>

namespace numeryx {

namespace {

bool isHeading(const QTextBlock& block) {
  return block.isValid() && block.blockFormat().headingLevel() > 0;
}

qreal pageHeight(const QTextDocument& document) { return document.pageSize().height(); }

int pageOf(const QTextDocument& document, qreal y) {
  // A line that starts exactly on a page's bottom edge belongs to the next page.
  return static_cast<int>(std::floor((y + 0.5) / pageHeight(document)));
}

// Where a block's line starts in the document; the first line with 0, the last with -1. (The
// layout moves a line that would cross a page's end down to the next page, the first one too.)
qreal lineTop(const QTextDocument& document, const QTextBlock& block, int line) {
  const QRectF box = document.documentLayout()->blockBoundingRect(block);
  const QTextLayout* layout = block.layout();
  if (layout->lineCount() == 0) return box.top();
  const int index = line < 0 ? layout->lineCount() - 1 : line;
  return box.top() - layout->boundingRect().top() + layout->lineAt(index).y();
}

int pageOfLine(const QTextDocument& document, const QTextBlock& block, int line) {
  return pageOf(document, lineTop(document, block, line));
}

// Whether a line of a block runs across a page's end. The layout moves such a line to the next
// page, though not always on the pass it lays the block out.
bool crossesPageEnd(const QTextDocument& document, const QTextBlock& block, int line) {
  if (block.layout()->lineCount() == 0) return false;
  const qreal top = lineTop(document, block, line);
  const qreal height =
      block.layout()->lineAt(line < 0 ? block.layout()->lineCount() - 1 : line).height();
  return pageOf(document, top + height - 1) != pageOf(document, top);
}

bool startsPage(const QTextDocument& document, const QTextBlock& block) {
  const qreal top = lineTop(document, block, 0);
  return top - pageOf(document, top) * pageHeight(document) < 1;
}

// The block that has to start a page so that `block` stays in one piece: the block itself, or
// the first of the headings right before it.
QTextTable* tableOf(const QTextBlock& block) {
  return qobject_cast<QTextTable*>(QTextCursor(block).currentFrame());
}

bool inTable(const QTextBlock& block) { return tableOf(block) != nullptr; }

// What a heading introduces: the block after it, or the first row under a table's head.
QTextBlock introduced(const QTextBlock& heading) {
  const QTextBlock next = heading.next();
  QTextTable* table = next.isValid() ? tableOf(next) : nullptr;
  if (!table || table->rows() < 2 || table->cellAt(next.position()).row() != 0) return next;
  return table->cellAt(1, 0).firstCursorPosition().block();
}

// The first line of a block that starts a later page than the block's first line or runs across
// a page's end, else -1.
int firstLineOnNextPage(const QTextDocument& document, const QTextBlock& block) {
  const int first = pageOfLine(document, block, 0);
  for (int line = 1; line < block.layout()->lineCount(); ++line) {
    if (pageOfLine(document, block, line) != first || crossesPageEnd(document, block, line)) {
      return line;
    }
  }
  return -1;
}

// What has to start a page so that `block` stays in one piece: the block with the headings right
// before it.
QTextBlock withHeadingsBefore(QTextBlock block) {
  while (isHeading(block.previous())) block = block.previous();
  return block;
}

// A block outside the tables cut by a page's end, or a heading whose content starts a later page.
bool needsNextPage(const QTextDocument& document, const QTextBlock& block) {
  const int last = pageOfLine(document, block, -1);
  if (pageOfLine(document, block, 0) != last || crossesPageEnd(document, block, -1)) return true;
  return isHeading(block) && block.next().isValid() &&
         pageOfLine(document, introduced(block), 0) != last;
}

// Formats measure in pixels of 1/96 inch; the layout places them on its paint device.
qreal deviceScale(const QTextDocument& document) {
  const QPaintDevice* device = document.documentLayout()->paintDevice();
  return device ? device->logicalDpiY() / 96.0 : 1.0;
}

// Moves a block down to the next page by a larger top margin. (A page break before it would add
// an empty page wherever the layout has moved it to a page's top already.)
void moveToNextPage(QTextDocument& document, const QTextBlock& block) {
  const qreal top = lineTop(document, block, 0);
  QTextBlockFormat format = block.blockFormat();
  format.setTopMargin(format.topMargin() +
                      ((pageOf(document, top) + 1) * pageHeight(document) - top) /
                          deviceScale(document));
  QTextCursor(block).setBlockFormat(format);
  // The layout mends only the changed block's frame; the tables after it move too.
  document.markContentsDirty(0, document.characterCount());
}

// Splits a block in two before its line `line`; returns the second part.
QTextBlock splitBefore(QTextDocument& document, const QTextBlock& block, int line) {
  QTextCursor cursor(block);
  cursor.setPosition(block.position() + block.layout()->lineAt(line).textStart());
  cursor.insertBlock();
  document.markContentsDirty(0, document.characterCount());
  return cursor.block();
}

}  // namespace

void breakPagesBetweenBlocks(QTextDocument& document) {
  // In the order of the document, so that what is mended stays so.
  QTextBlock block = document.begin();
  while (block.isValid()) {
    if (inTable(block)) {
      // A table's row may well run across a page's end; the text of each of its cells is split
      // there into a block per page.
      const int line = firstLineOnNextPage(document, block);
      block = line < 0 ? block.next() : splitBefore(document, block, line);
      continue;
    }
    const QTextBlock start = withHeadingsBefore(block);
    if (needsNextPage(document, block) && !startsPage(document, start)) {
      moveToNextPage(document, start);
      block = start;
    }
    block = block.next();
  }
}

}  // namespace numeryx
