#include "manuals/page_breaks.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

namespace numeryx {

namespace {

bool isHeading(const QTextBlock& block) {
  return block.isValid() && block.blockFormat().headingLevel() > 0;
}

int pageOf(const QTextDocument& document, qreal y) {
  // A line that starts exactly on a page's bottom edge belongs to the next page.
  return static_cast<int>(std::floor((y + 0.5) / document.pageSize().height()));
}

// The page of a block's line; the first line with 0, the last with -1.
int pageOfLine(const QTextDocument& document, const QTextBlock& block, int line) {
  const QRectF box = document.documentLayout()->blockBoundingRect(block);
  const QTextLayout* layout = block.layout();
  if (layout->lineCount() == 0) return pageOf(document, box.top());
  const int index = line < 0 ? layout->lineCount() - 1 : line;
  return pageOf(document, box.top() + layout->lineAt(index).y());
}

bool breaksBefore(const QTextBlock& block) {
  return block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
}

// The block that has to start a page so that `block` stays in one piece: the block itself, or
// the first of the headings right before it.
QTextBlock withHeadingsBefore(QTextBlock block) {
  while (isHeading(block.previous())) block = block.previous();
  return block;
}

// The first block that has to start a new page, else an invalid block. A block that already
// starts a page stays, however long it is.
QTextBlock nextToMove(const QTextDocument& document) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const int last = pageOfLine(document, block, -1);
    const bool cut = pageOfLine(document, block, 0) != last;
    const bool stranded =
        isHeading(block) && block.next().isValid() && pageOfLine(document, block.next(), 0) != last;
    if (!cut && !stranded) continue;
    const QTextBlock start = withHeadingsBefore(block);
    if (!breaksBefore(start)) return start;
  }
  return {};
}

}  // namespace

void breakPagesBetweenBlocks(QTextDocument& document) {
  for (QTextBlock block = nextToMove(document); block.isValid(); block = nextToMove(document)) {
    QTextBlockFormat format = block.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(block).setBlockFormat(format);
    // The layout mends only the changed block's frame; what follows a moved table cell moves too.
    document.markContentsDirty(0, document.characterCount());
  }
}

}  // namespace numeryx
