/*
 * Turns the slots that the line scan has cut out of a template into one Item holding the
 * template's box. Each builder derives the styles for its parts from the call's base and exponent
 * styles, then sends its slots through layoutSlot, which runs the line scan again one nesting
 * level deeper, so templates may hold templates. The sum and product builder instead hands its
 * slots to renderSlot. The cursor travels inside the slots as an offset, and nothing is kept
 * between calls.
 */
#include "display/layout/layout_constants.h"
#include "display/layout/layout_context.h"

namespace numeryx::math_layout_detail {
namespace {

TextStyle withLineHeightOne(TextStyle style) {
  style.lineHeight = 1.0;
  return style;
}

Line slotLine(const TemplateCall& call, const Slot& slot, const TextStyle& base,
              const TextStyle& exponent) {
  // The nesting level goes on unchanged because layoutSlot adds the one itself; adding it here too
  // would use up kMaxTemplateNesting twice as fast.
  return layoutSlot(call.context, call.nesting, slot, base, exponent);
}

FractionBox fraction(const TemplateCall& call, const Slot& numerator, const Slot& denominator) {
  // The part style becomes the base of both slots, so a fraction inside a numerator starts from
  // the reduced size and is multiplied by kFractionPartRatio a second time.
  const double part = sizeOr(call.base, layout::kDefaultFractionSize) * layout::kFractionPartRatio;
  const TextStyle partStyle = withSize(call.base, part);
  const TextStyle partExponent = withSize(call.exponent, part * layout::kFractionExponentRatio);
  return FractionBox{slotLine(call, numerator, partStyle, partExponent),
                     slotLine(call, denominator, partStyle, partExponent), inkOf(call.base)};
}

RootBox squareRoot(const TemplateCall& call, const Slot& radicand) {
  return RootBox{TextRun{u"√", withLineHeightOne(call.base)},
                 slotLine(call, radicand, call.base, call.exponent), inkOf(call.base)};
}

Item centred(decltype(Item::content) content) {
  return Item{std::move(content), Placement::middle, 0};
}

}  // namespace

Item buildFracWidget(const TemplateCall& call, const Slot& numerator, const Slot& denominator) {
  return centred(fraction(call, numerator, denominator));
}

Item buildMfracWidget(const TemplateCall& call, const Slot& whole, const Slot& numerator,
                      const Slot& denominator) {
  // Mixed fractions come here in both display modes, while the scan calls for plain fractions and
  // roots only in folio. Outside folio the parts stay on one row: 1, 2 and 3 become 1└2/3, with
  // the slots in the unreduced base style.
  if (call.context.mode == DisplayMode::folio) {
    return centred(MixedFractionBox{slotLine(call, whole, call.base, call.exponent),
                                    fraction(call, numerator, denominator)});
  }
  const double size = sizeOr(call.base, layout::kDefaultFractionSize);
  return centred(InlineMixedFractionBox{
      slotLine(call, whole, call.base, call.exponent),
      TextRun{u"└", withSize(call.base, size * layout::kMixedFractionHookRatio)},
      slotLine(call, numerator, call.base, call.exponent), TextRun{u"/", call.base},
      slotLine(call, denominator, call.base, call.exponent)});
}

Item buildSqrtWidget(const TemplateCall& call, const Slot& radicand) {
  return centred(squareRoot(call, radicand));
}

Item buildNthRootWidget(const TemplateCall& call, const Slot& index, const Slot& radicand) {
  const double x = sizeOr(call.exponent, layout::kDefaultExponentSize);
  // The index style serves as base and exponent alike, so a power inside the index is not drawn
  // smaller than the index itself. The raise below follows the base size instead, which ties it to
  // the root sign.
  const TextStyle indexStyle = withSize(call.exponent, x * layout::kRootIndexRatio);
  const double raise = sizeOr(call.base, layout::kDefaultCursorSize) * layout::kRootIndexRaiseRatio;
  return centred(
      NthRootBox{slotLine(call, index, indexStyle, indexStyle), raise, squareRoot(call, radicand)});
}

Item buildAbsWidget(const TemplateCall& call, const Slot& content) {
  TextStyle bar = withLineHeightOne(call.base);
  // The weight is set on a copy, so only the bars get it and the content keeps the weight of the
  // base style.
  bar.weight = layout::kAbsBarWeight;
  return Item{AbsBox{TextRun{u"|", bar},
                     slotLine(call, content, withLineHeightOne(call.base), call.exponent),
                     TextRun{u"|", bar}},
              Placement::baseline, 0};
}

Item buildLogBaseWidget(const TemplateCall& call, const Slot& base, const Slot& argument) {
  const double size = sizeOr(call.base, layout::kDefaultCursorSize) * layout::kLogBaseRatio;
  const TextStyle baseStyle = withLineHeightOne(withSize(call.base, size));
  return Item{
      LogBaseBox{TextRun{u"log", withLineHeightOne(call.base)},
                 slotLine(call, base, baseStyle, baseStyle), TextRun{u"(", call.base},
                 slotLine(call, argument, call.base, call.exponent), TextRun{u")", call.base}},
      Placement::baseline, 0};
}

// The three slots are shown as plain text, never as nested templates or raised exponents.
Item buildSigmaPiWidget(const TemplateCall& call, char16_t symbol, const Slot& lower,
                        const Slot& upper, const Slot& body) {
  const double s = sizeOr(call.base, layout::kDefaultSigmaPiSize);
  TextStyle symbolStyle = withLineHeightOne(withSize(call.base, s));
  symbolStyle.weight = layout::kSigmaPiSymbolWeight;
  TextStyle limitStyle = withSize(call.base, s * layout::kSigmaPiLimitRatio);
  limitStyle.weight = layout::kSigmaPiLimitWeight;
  const bool visible = call.context.cursorVisible;
  const auto plain = [&](const Slot& slot, const TextStyle& style) {
    return renderSlot(call.context.textOf(slot.range), style, slot.cursorOffset, visible);
  };
  // The lower slot's range starts behind the loop name, so "x=" is added as an item of its own.
  // Putting it into the slot's text would shift the cursor offset by two characters.
  Line lowerBand{Item{TextRun{u"x=", limitStyle}}};
  for (Item& item : plain(lower, limitStyle)) lowerBand.push_back(std::move(item));
  return centred(SigmaPiBox{
      TextRun{std::u16string(1, symbol), symbolStyle}, plain(upper, limitStyle),
      std::move(lowerBand), s * layout::kSigmaPiBandGapRatio, s * layout::kSigmaPiBandOverhangRatio,
      s * layout::kSigmaPiSideMarginRatio + layout::kSigmaPiSideMarginExtra,
      TextRun{u"(", call.base}, plain(body, call.base), TextRun{u")", call.base}});
}

}  // namespace numeryx::math_layout_detail
