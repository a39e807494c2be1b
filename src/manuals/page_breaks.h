#pragma once

class QTextDocument;

namespace numeryx {

// Breaks the pages of a paginated document (a page size set) between blocks only: a paragraph
// or a table cell's text that would cross a page's end starts the next page, and so does a
// heading (a run of headings) that would be left alone at the foot of a page.
//
// A block cut by a page's end would also leave its last line on the first page in the text
// layer of the next: the text layout draws one line before the area it is asked for.
void breakPagesBetweenBlocks(QTextDocument& document);

}  // namespace numeryx
