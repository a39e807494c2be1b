/*
 * Writes a laid-out row as text by walking its tree recursively. One Describer serves the whole
 * walk: each item is dispatched on its box type, and a box with inner rows sends them back through
 * the same row method. All methods append to one shared string, so the order of the calls is the
 * order of the output. The sizes option adds font sizes and dimensions, while cursor insets and
 * item raises are printed without it.
 */
#include "display/layout/layout_describe.h"

#include <cstdio>
#include <string_view>

#include "engine/overloaded.h"
#include "engine/utf8.h"

namespace numeryx {
namespace {

// Rounds to two decimals and strips what is not needed: 10 goes from "10.00" through "10." to
// "10", and 2.5 stays "2.5". The point stops the stripping before it reaches the zero of 10. A
// tiny negative value such as -0.001 ends as "-0" and is printed as "0".
std::string number(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  std::string text = buffer;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

class Describer {
 public:
  explicit Describer(DescribeOptions options) : options_(options) {}

  // Moves the text out, so it is meant to be the last call on a Describer.
  std::string take() { return std::move(out_); }

  void line(const Line& items) {
    bool first = true;
    for (const Item& item : items) {
      if (!first) out_ += ' ';
      first = false;
      // The parameter hides the method of the same name, hence the explicit this.
      this->item(item);
    }
  }

 private:
  void item(const Item& item) {
    // There is no catch-all case, so a type added to the variant does not compile until it is
    // handled here.
    std::visit(
        Overloaded{
            [&](const TextRun& run) { this->run(run); },
            [&](const RaisedText& raised) {
              out_ += "sup";
              run(raised.run);
            },
            [&](const CursorOnText& cursor) {
              out_ += "inv";
              // A hidden cursor on "e" with inset 1 reads inv1~"e".
              if (cursor.inset > 0) out_ += number(cursor.inset);
              hiddenMark(cursor.fill.has_value());
              run(cursor.run);
            },
            [&](const BlockCursor& cursor) {
              out_ += "block";
              hiddenMark(cursor.fill.has_value());
              dimensions(cursor.width, cursor.height);
            },
            [&](const ArrowCursor& cursor) {
              out_ += "arrow";
              hiddenMark(cursor.fill.has_value());
              dimensions(cursor.width, cursor.height);
            },
            [&](const SlotSquare& square) {
              out_ += square.fill ? "sq*" : "sq";
              if (options_.sizes) appendSize(square.side);
            },
            [&](const ExponentBox& box) { parts("exp", {&box.content}); },
            [&](const FractionBox& box) {
              parts("frac", {&box.numerator, &box.denominator});
            },
            [&](const MixedFractionBox& box) {
              parts("mfrac", {&box.whole, &box.fraction.numerator, &box.fraction.denominator});
            },
            [&](const InlineMixedFractionBox& box) {
              parts("mfrac1", {&box.whole, &box.numerator, &box.denominator});
            },
            [&](const RootBox& box) { parts("sqrt", {&box.radicand}); },
            [&](const NthRootBox& box) {
              // The inner square root is not named separately; its radicand becomes the second
              // part.
              parts("root", {&box.index, &box.root.radicand});
              if (options_.sizes) appendSize(box.indexRaise);
            },
            [&](const AbsBox& box) { parts("abs", {&box.content}); },
            [&](const LogBaseBox& box) {
              parts("logb", {&box.base, &box.argument});
            },
            [&](const SigmaPiBox& box) {
              // The symbol itself serves as the name, and the lower limit comes before the upper,
              // unlike the order in the struct.
              parts(toUtf8(box.symbol.text), {&box.lower, &box.upper, &box.body});
              if (options_.sizes) appendSize(*box.symbol.style.size);
            },
        },
        item.content);
    // Comes after the content, so that for a box the suffix follows the closing parenthesis.
    placement(item);
  }

  void run(const TextRun& run) {
    out_ += '"';
    out_ += toUtf8(run.text);
    out_ += '"';
    if (options_.sizes && run.style.size) appendSize(*run.style.size);
  }

  void hiddenMark(bool shown) {
    if (!shown) out_ += '~';
  }

  // With sizes on, a hidden block cursor of 11 by 17 reads block~:11x17.
  void dimensions(double width, double height) {
    if (!options_.sizes) return;
    appendSize(width);
    out_ += 'x';
    out_ += number(height);
  }

  void appendSize(double size) {
    out_ += ':';
    out_ += number(size);
  }

  // Separators are written even around empty rows, so a fraction with two empty parts reads "frac(
  // | )" and the position of each part stays clear.
  void parts(std::string_view name, std::initializer_list<const Line*> lines) {
    out_ += name;
    out_ += '(';
    bool first = true;
    for (const Line* part : lines) {
      if (!first) out_ += " | ";
      first = false;
      line(*part);
    }
    out_ += ')';
  }

  void placement(const Item& item) {
    const bool isRun = std::holds_alternative<TextRun>(item.content);
    // Only a plain TextRun counts as a run here; raised text and a cursor on text are boxes, so
    // the baseline is spelled out for them.
    const Placement usual = isRun ? Placement::baseline : Placement::middle;
    if (item.placement != usual) {
      switch (item.placement) {
        case Placement::baseline:
          out_ += "@baseline";
          break;
        case Placement::middle:
          out_ += "@middle";
          break;
        case Placement::top:
          out_ += "@top";
          break;
        case Placement::bottom:
          out_ += "@bottom";
          break;
      }
    }
    // Only the plus is added by hand, since number() writes the minus itself; a raise of 0 prints
    // nothing.
    if (item.raise > 0) out_ += '+';
    if (item.raise != 0) out_ += number(item.raise);
  }

  DescribeOptions options_;
  std::string out_;
};

}  // namespace

std::string describe(const Line& line, DescribeOptions options) {
  Describer describer(options);
  describer.line(line);
  return describer.take();
}

}  // namespace numeryx
