#include "display/layout/math_layout.h"

#include <algorithm>

#include "display/layout/layout_constants.h"
#include "display/layout/layout_context.h"
#include "state/text/exponent_extent.h"
#include "state/text/input_text.h"
#include "state/text/template_syntax.h"

namespace numeryx {
namespace math_layout_detail {
namespace {

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isSigmaPi(char16_t c) { return c == u'Σ' || c == u'Π'; }

constexpr std::u16string_view kInverse = u"⁻¹";

// One call of the line renderer: scans its range once from left to right.
class LineScan {
 public:
  LineScan(const LayoutContext& context, const LineCall& call)
      : context_(context), call_(call), folio_(context.mode == DisplayMode::folio) {
    if (hasCursor()) {
      if (startsWith(call.cursor, u"e^")) {
        prefix_ = 1;
      } else if (startsWith(call.cursor, u"10^")) {
        prefix_ = 2;
      }
    }
  }

  Line run() {
    int pos = call_.range.begin;
    while (pos < call_.range.end) {
      const int g = nextSpecial(pos);
      emitSegment({pos, g}, call_.base, false);
      if (g == call_.range.end) break;
      pos = handleSpecial(g);
    }
    if (cursorUnplaced()) appendCursor(call_.base, false);
    return std::move(line_);
  }

 private:
  int end() const { return call_.range.end; }
  char16_t at(int i) const { return context_.text[i]; }
  bool hasCursor() const { return call_.cursor >= 0; }
  bool cursorUnplaced() const { return hasCursor() && !cursorPlaced_; }
  bool cursorAt(int i) const { return cursorUnplaced() && call_.cursor == i; }
  bool cursorWithin(int first, int last) const {
    return cursorUnplaced() && first <= call_.cursor && call_.cursor <= last;
  }

  bool startsWith(int i, std::u16string_view part) const {
    return i >= 0 && i <= end() && context_.text.substr(i, end() - i).starts_with(part);
  }
  bool isFracOpening(int i) const {
    return startsWith(i, kFracOpening) && (i == call_.range.begin || at(i - 1) != u'm');
  }

  int nextSpecial(int pos) const {
    for (int i = pos; i < end(); ++i) {
      const char16_t c = at(i);
      if (isSigmaPi(c) || c == kExponentEnd || c == kExponentOpen || startsWith(i, kMfracOpening)) {
        return i;
      }
      if (!folio_) continue;
      if (c == kPowerMark || c == u'√' || c == u'ⁿ' || c == kSlot || startsWith(i, kInverse) ||
          startsWith(i, kAbsOpening) || startsWith(i, kLogOpening) || isFracOpening(i)) {
        return i;
      }
    }
    return end();
  }

  // Runs are ordinary text on the line; a flat exponent's runs are raised boxes.
  void appendStyled(Range range, const TextStyle& style, bool sup) {
    if (range.length() <= 0) return;
    TextRun run{std::u16string(context_.textOf(range)), style};
    // A flat exponent's run may hold end and box marks, which are never drawn.
    std::erase_if(run.text, [](char16_t c) { return c == kExponentEnd || c == kExponentOpen; });
    if (sup) {
      line_.push_back(Item{RaisedText{std::move(run)}, Placement::top, 0});
    } else {
      line_.push_back(Item{std::move(run)});
    }
  }

  void appendCursor(const TextStyle& style, bool sup) {
    line_.push_back(
        blockCursor(style, context_.cursorVisible, sup ? Placement::top : Placement::middle));
    cursorPlaced_ = true;
  }

  void appendCursorOnChar(Range range, const TextStyle& style, double inset, bool sup) {
    line_.push_back(cursorOnText(context_.textOf(range), style, inset, context_.cursorVisible,
                                 sup ? Placement::top : Placement::middle));
    cursorPlaced_ = true;
  }

  // A plain piece of text; the cursor splits it when it stands inside or at its end, except at
  // the end of a flat exponent the cursor has just left.
  void emitSegment(Range range, const TextStyle& style, bool sup) {
    if (range.length() <= 0) return;
    const int cursor = call_.cursor;
    if (!cursorWithin(range.begin, range.end) || (sup && call_.exitedExp && cursor == range.end)) {
      appendStyled(range, style, sup);
      return;
    }
    appendStyled({range.begin, cursor}, style, sup);
    if (cursor == range.end) {
      appendCursor(style, sup);
      return;
    }
    if (prefix_ > 0) {
      const int prefixEnd = std::min(cursor + prefix_, range.end);
      appendCursorOnChar({cursor, prefixEnd}, style, layout::kPrefixCursorInset, false);
      appendStyled({prefixEnd, range.end}, style, sup);
      return;
    }
    const int charEnd = cursor + characterLength(context_.textOf({cursor, range.end}), 0);
    appendCursorOnChar({cursor, charEnd}, style, 0, sup);
    appendStyled({charEnd, range.end}, style, sup);
  }

  // Handles the special item at g and returns where the scan goes on.
  int handleSpecial(int g) {
    const char16_t c = at(g);
    if (c == kExponentOpen || c == kExponentEnd) return boxMark(g);
    if (isSigmaPi(c)) {
      if (const int next = trySigmaPi(g); next >= 0) return next;
    } else if (folio_ && startsWith(g, kLogOpening)) {
      if (const int next = tryLogBase(g); next >= 0) return next;
    } else if (folio_ && startsWith(g, kAbsOpening)) {
      if (const int next = absolute(g); next >= 0) return next;
    } else if (startsWith(g, kMfracOpening)) {
      if (const int next = tryMixedFraction(g); next >= 0) return next;
    } else if (folio_ && startsWith(g, kFracOpening)) {
      if (const int next = tryFraction(g); next >= 0) return next;
    } else if (folio_ && startsWith(g, kNthRootOpening)) {
      if (const int next = tryNthRoot(g); next >= 0) return next;
    } else if (folio_ && c == u'√' && startsWith(g + 1, u"(")) {
      if (const int next = trySquareRoot(g); next >= 0) return next;
    } else if (folio_ && c == kSlot) {
      return emptySlot(g);
    } else if (folio_ && c == kPowerMark) {
      return exponent(g);
    } else if (folio_ && startsWith(g, kInverse)) {
      return inverse(g);
    }
    // A special that formed no template is drawn as its character.
    if (cursorAt(g)) appendCursor(call_.base, false);
    emitSegment({g, g + 1}, call_.base, false);
    return g + 1;
  }

  // A template's box, with the cursor given to one of its slots when it stands inside. A cursor
  // in front of the template is a block before the box, as it is after a plain run.
  bool templateTooDeep() const { return call_.nesting >= layout::kMaxTemplateNesting; }
  TemplateCall templateCall() const {
    return TemplateCall{context_, call_.nesting, call_.base, call_.exponent};
  }
  void placeCursorBefore(int g) {
    if (cursorAt(g)) appendCursor(call_.base, false);
  }
  // Takes the cursor into the template spanning g..close when it stands there.
  bool takeCursor(int g, int close) {
    if (!cursorWithin(g, close)) return false;
    cursorPlaced_ = true;
    return true;
  }
  Slot slot(Range range, bool holdsCursor) const {
    if (!holdsCursor) return Slot{range, -1};
    return Slot{range, std::clamp(call_.cursor - range.begin, 0, range.length())};
  }

  int trySigmaPi(int g) {
    if (templateTooDeep() || !startsWith(g + 1, u"(")) return -1;
    const int close = context_.closeBefore(g + 1, end());
    // Fewer than three slots has no drawing of its own: such a text stays plain.
    if (close < 0 || context_.parens.commasOf(g + 1).size() < 2) return -1;
    const Range range = call_.range;
    auto info = MathTemplateInfo::tryParse(context_.textOf(range), g - range.begin);
    if (!info) return -1;
    const int contentStart = range.begin + info->contentStart;
    placeCursorBefore(g);
    if (cursorWithin(g + 1, contentStart - 1)) appendCursor(call_.base, false);
    const bool inside = takeCursor(contentStart, close);
    Slot slots[3];
    for (int i = 0; i < 3; ++i) {
      const Range slotRange{range.begin + info->slots[i].start, range.begin + info->slots[i].end};
      // On the loop name "x=" the cursor is in no slot and is not drawn.
      const bool holds = inside && slotRange.begin <= call_.cursor && call_.cursor <= slotRange.end;
      slots[i] = slot(slotRange, holds);
    }
    line_.push_back(buildSigmaPiWidget(templateCall(), info->symbol, slots[0], slots[1], slots[2]));
    return close + 1;
  }

  int tryLogBase(int g) {
    const int close = context_.closeBefore(g + 3, end());
    const int comma = context_.parens.firstCommaOf(g + 3);
    if (templateTooDeep() || close < 0 || comma < 0) return -1;
    placeCursorBefore(g);
    const bool inside = takeCursor(g, close);
    line_.push_back(buildLogBaseWidget(templateCall(),
                                       slot({g + 4, comma}, inside && call_.cursor <= comma),
                                       slot({comma + 1, close}, inside && call_.cursor > comma)));
    return close + 1;
  }

  // An "abs(" without its ")" takes the rest of the text.
  int absolute(int g) {
    if (templateTooDeep()) return -1;
    const int close = context_.closeBefore(g + 3, end());
    const int contentEnd = close >= 0 ? close : end();
    placeCursorBefore(g);
    // Unclosed, the text's end is after the box, not inside it.
    const bool inside = takeCursor(g, close >= 0 ? close : end() - 1);
    line_.push_back(buildAbsWidget(templateCall(), slot({g + 4, contentEnd}, inside)));
    return close >= 0 ? close + 1 : end();
  }

  int tryMixedFraction(int g) {
    const int close = context_.closeBefore(g + 5, end());
    const int comma1 = context_.parens.firstCommaOf(g + 5);
    const int comma2 = context_.parens.secondCommaOf(g + 5);
    if (templateTooDeep() || close < 0 || comma2 < 0) return -1;
    placeCursorBefore(g);
    const bool inside = takeCursor(g, close);
    const int cursor = call_.cursor;
    line_.push_back(
        buildMfracWidget(templateCall(), slot({g + 6, comma1}, inside && cursor <= comma1),
                         slot({comma1 + 1, comma2}, inside && cursor > comma1 && cursor <= comma2),
                         slot({comma2 + 1, close}, inside && cursor > comma2)));
    return close + 1;
  }

  int tryFraction(int g) {
    const int close = context_.closeBefore(g + 4, end());
    const int comma = context_.parens.firstCommaOf(g + 4);
    if (templateTooDeep() || !isFracOpening(g) || close < 0 || comma < 0) return -1;
    placeCursorBefore(g);
    // A number right before a fraction multiplies it; drawn without a sign, 2·½ would read as
    // the mixed number 2½.
    if (g > call_.range.begin && (isDigit(at(g - 1)) || at(g - 1) == u'.')) {
      line_.push_back(Item{TextRun{u"·", call_.base}});
    }
    const bool inside = takeCursor(g, close);
    line_.push_back(buildFracWidget(templateCall(),
                                    slot({g + 5, comma}, inside && call_.cursor <= comma),
                                    slot({comma + 1, close}, inside && call_.cursor > comma)));
    return close + 1;
  }

  int tryNthRoot(int g) {
    const int close = context_.closeBefore(g + 2, end());
    const int comma = context_.parens.firstCommaOf(g + 2);
    if (templateTooDeep() || close < 0 || comma < 0) return -1;
    placeCursorBefore(g);
    const bool inside = takeCursor(g, close);
    line_.push_back(buildNthRootWidget(templateCall(),
                                       slot({g + 3, comma}, inside && call_.cursor <= comma),
                                       slot({comma + 1, close}, inside && call_.cursor > comma)));
    return close + 1;
  }

  int trySquareRoot(int g) {
    const int close = context_.closeBefore(g + 1, end());
    if (templateTooDeep() || close < 0) return -1;
    placeCursorBefore(g);
    const bool inside = takeCursor(g, close);
    line_.push_back(buildSqrtWidget(templateCall(), slot({g + 2, close}, inside)));
    return close + 1;
  }

  // The marks are never drawn: a cursor in front of an end mark is at the end of the exponent
  // it closes. The one-line mode reads a box as a bracketed exponent and shows its brackets.
  int boxMark(int g) {
    const auto exponent = innermostExponentAt(context_.text, g);
    const bool bracket =
        !folio_ && exponent && exponent->box && (at(g) == kExponentOpen || exponent->end == g);
    if (bracket) {
      if (cursorAt(g)) appendCursor(call_.base, false);
      line_.push_back(Item{TextRun{at(g) == kExponentOpen ? u"(" : u")", call_.base}});
    }
    return g + 1;
  }

  // A "▯" on the line itself; the cursor on it fills it unless it has just left an exponent.
  int emptySlot(int g) {
    const bool filled = cursorAt(g) && !call_.exitedExp;
    if (filled) cursorPlaced_ = true;
    line_.push_back(slotSquare(layout::kMainSlotSquareSide, layout::kMainSlotSquareGap, 0,
                               inkOf(call_.base), filled && context_.cursorVisible));
    return g + 1;
  }

  // The "⁻¹" of an inverse function, raised and tight as an exponent rather than two cells.
  int inverse(int g) {
    if (cursorAt(g)) appendCursor(call_.base, false);
    line_.push_back(Item{RaisedText{TextRun{u"-1", call_.exponent}}, Placement::top, 0});
    return g + lengthOf(kInverse);
  }

  int exponent(int g) {
    if (cursorAt(g)) appendCursor(call_.base, false);
    const bool full = call_.depth < layout::kFlatExponentDepth;
    const int first = exponentAt(context_.text, g).contentStart;
    // Flat from the fifth level on: the same extent, drawn as one raised run.
    const int last = exponentEnd(context_.text, g, end());
    const double x = sizeOr(call_.exponent, layout::kDefaultExponentSize);
    const double raise = layout::kExponentRaiseRatio * x * call_.depth;
    if (last == first) {
      const bool filled = cursorAt(first) && !call_.exitedExp;
      if (filled) cursorPlaced_ = true;
      Item square = slotSquare(layout::kMainSlotSquareSide, layout::kMainSlotSquareGap, 0,
                               inkOf(call_.base), filled && context_.cursorVisible);
      square.placement = Placement::top;
      square.raise = raise;
      line_.push_back(std::move(square));
    } else if (full) {
      // A cursor at the exponent's end is in it: what is typed there joins the exponent. Only
      // the end mark that ► writes puts the cursor behind it on the base line.
      const bool holds = cursorUnplaced() && first <= call_.cursor && call_.cursor <= last;
      if (holds) cursorPlaced_ = true;
      const double nextSize =
          std::clamp(x * layout::kNestedExponentRatio, layout::kNestedExponentMinSize,
                     layout::kNestedExponentMaxSize);
      const LineCall nested{.range = {first, last},
                            .cursor = holds ? call_.cursor : -1,
                            .base = call_.exponent,
                            .exponent = withSize(call_.exponent, nextSize),
                            .depth = call_.depth + 1,
                            .exitedExp = false,
                            .nesting = call_.nesting};
      const double extra = call_.depth == 0 ? layout::kFirstExponentExtraRaise : 0;
      line_.push_back(
          Item{ExponentBox{layoutLine(context_, nested)}, Placement::top, raise + extra});
    } else {
      emitSegment({first, last}, call_.exponent, true);
    }
    return last;
  }

  const LayoutContext& context_;
  const LineCall& call_;
  const bool folio_;
  int prefix_ = 0;  // length of the "e" or "10" of a power starting at the cursor
  bool cursorPlaced_ = false;
  Line line_;
};

}  // namespace

Line layoutLine(const LayoutContext& context, const LineCall& call) {
  return LineScan(context, call).run();
}

Line layoutSlot(const LayoutContext& context, int nesting, const Slot& slot, const TextStyle& base,
                const TextStyle& exponent) {
  const std::u16string_view text = context.textOf(slot.range);
  if (text.empty() || text == kSlotText) {
    return renderSlot(text, base, slot.cursorOffset, context.cursorVisible);
  }
  const int cursor = slot.cursorOffset >= 0 ? slot.range.begin + slot.cursorOffset : -1;
  return layoutLine(context, LineCall{.range = slot.range,
                                      .cursor = cursor,
                                      .base = base,
                                      .exponent = exponent,
                                      .depth = 0,
                                      .exitedExp = false,
                                      .nesting = nesting + 1});
}

}  // namespace math_layout_detail

Line buildExpressionSpans(const ExpressionLayoutRequest& request) {
  using namespace math_layout_detail;
  const LayoutContext context{request.text, ParenStructure(request.text), request.displayMode,
                              request.cursorVisible};
  const int length = static_cast<int>(request.text.size());
  const LineCall call{.range = {0, length},
                      .cursor = request.cursor < 0 ? -1 : request.cursor,
                      .base = request.baseStyle,
                      .exponent = request.exponentStyle,
                      .depth = std::max(request.depth, 0),
                      .exitedExp = request.exitedExp,
                      .nesting = 0};
  return layoutLine(context, call);
}

}  // namespace numeryx
