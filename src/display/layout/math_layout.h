#pragma once

#include <string_view>

#include "display/layout/layout_tree.h"
#include "state/controller/controller_types.h"

namespace numeryx {

// One expression text to lay out: the input line, a history line or result, or an edit line of
// another screen.
struct ExpressionLayoutRequest {
  std::u16string_view text;  // templates written inline, as the input line encodes them
  int cursor = -1;           // UTF-16 index; negative: no cursor; at or past the end: after all
  TextStyle baseStyle{};
  TextStyle exponentStyle{};
  int depth = 0;           // exponent levels around the text; 0 for a line
  bool exitedExp = false;  // the controller's hint; false except for the input line
  DisplayMode displayMode = DisplayMode::folio;
  bool cursorVisible = true;  // the blink phase
};

// The row of inline items for the text. Pure: the same request gives the same tree, nothing is
// kept between calls. Any text is accepted: malformed templates are drawn as their characters.
// Runs in time linear in the text length.
Line buildExpressionSpans(const ExpressionLayoutRequest& request);

}  // namespace numeryx
