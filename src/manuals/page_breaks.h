#pragma once

class QTextDocument;

namespace numeryx {

// Breaks the pages of a paginated document (a page size set) so that no block is cut by a
// page's end: a paragraph that would be, and a heading (a run of headings) that would be left
// alone at the foot of a page, start the next page; a table cell's text is split there into a
// block per page.
//
// A block cut by a page's end would also put its last line on the first page into the text
// layer of the next: the text layout draws one line before the area it is asked to paint.
void breakPagesBetweenBlocks(QTextDocument& document);

}  // namespace numeryx
