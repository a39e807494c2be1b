#pragma once

#include <QString>
#include <vector>

#include "manuals/manual_markup.h"

class QTextDocument;

namespace numeryx {

// Lays the blocks out as rich text in `document`, pictures taken from `pictureDir` as
// NAME-THEME.png. `pageWidth` is the width of the text column in pixels of 1/96 inch. Returns
// the document's title, or an error message starting with "error: ".
QString buildManualDocument(const std::vector<ManualBlock>& blocks, const QString& pictureDir,
                            const QString& theme, qreal pageWidth, QTextDocument& document);

// The inline markup of a text as HTML: {key} as a key cap, `shown` in the display's type,
// «WORD» (a menu's word) in bold display type.
QString inlineHtml(const QString& text);

}  // namespace numeryx
