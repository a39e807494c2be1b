/*
 * Lays out very long, unbalanced and random texts with buildExpressionSpans and checks the
 * resulting tree of lines and boxes. repeat and nestedFractions build the inputs; countCursors,
 * plainText and nestedFractionDepth reduce a tree to a number or a text that can be compared. The
 * tests cover the time of one layout call, the number of cursors drawn, the characters kept and
 * the depth of nesting. They share no state, and the random texts come from a fixed seed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <random>
#include <string>

#include "display/layout/layout_describe.h"
#include "display/layout/math_layout.h"

namespace numeryx {
namespace {

// Gives an empty text when times is zero or negative.
std::u16string repeat(std::u16string_view piece, int times) {
  std::u16string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Nests in the numerator and stays balanced: two levels give frac(frac(1,2),2).
std::u16string nestedFractions(int levels) {
  std::u16string text = repeat(u"frac(", levels) + u"1";
  for (int i = 0; i < levels; ++i) text += u",2)";
  return text;
}

// Follows just the first item of each numerator, which is where nestedFractions puts the next
// level. The count ends at an empty line or at a first item that is not a fraction.
int nestedFractionDepth(const Line& line) {
  int depth = 0;
  const Line* current = &line;
  while (!current->empty()) {
    const auto* fraction = std::get_if<FractionBox>(&current->front().content);
    if (!fraction) break;
    ++depth;
    current = &fraction->numerator;
  }
  return depth;
}

// How many cursor shapes a row holds, boxes included.
int countCursors(const Line& line);

// Calls countCursors for the lines inside a box, which calls back here for their items. A box type
// without a branch of its own falls through to 0, so a new box that holds lines must be added here
// or its cursors go uncounted.
int countCursorsIn(const Item& item) {
  return std::visit(
      [](const auto& content) -> int {
        using T = std::decay_t<decltype(content)>;
        if constexpr (std::is_same_v<T, CursorOnText> || std::is_same_v<T, BlockCursor> ||
                      std::is_same_v<T, ArrowCursor>) {
          return 1;
        } else if constexpr (std::is_same_v<T, SlotSquare>) {
          // An empty slot shows the cursor by being filled, so only a filled square counts.
          return content.fill ? 1 : 0;
        } else if constexpr (std::is_same_v<T, ExponentBox>) {
          return countCursors(content.content);
        } else if constexpr (std::is_same_v<T, FractionBox>) {
          return countCursors(content.numerator) + countCursors(content.denominator);
        } else if constexpr (std::is_same_v<T, MixedFractionBox>) {
          return countCursors(content.whole) + countCursors(content.fraction.numerator) +
                 countCursors(content.fraction.denominator);
        } else if constexpr (std::is_same_v<T, InlineMixedFractionBox>) {
          return countCursors(content.whole) + countCursors(content.numerator) +
                 countCursors(content.denominator);
        } else if constexpr (std::is_same_v<T, RootBox>) {
          return countCursors(content.radicand);
        } else if constexpr (std::is_same_v<T, NthRootBox>) {
          return countCursors(content.index) + countCursors(content.root.radicand);
        } else if constexpr (std::is_same_v<T, AbsBox>) {
          return countCursors(content.content);
        } else if constexpr (std::is_same_v<T, LogBaseBox>) {
          return countCursors(content.base) + countCursors(content.argument);
        } else if constexpr (std::is_same_v<T, SigmaPiBox>) {
          return countCursors(content.upper) + countCursors(content.lower) +
                 countCursors(content.body);
        } else {
          return 0;
        }
      },
      item.content);
}

int countCursors(const Line& line) {
  int count = 0;
  for (const Item& item : line) count += countCursorsIn(item);
  return count;
}

// The texts of a row without boxes, in order.
std::u16string plainText(const Line& line) {
  // Boxes are skipped with all they hold, so the result equals the source text only if no part of
  // it became a box. A character under the cursor sits in CursorOnText and is added like the
  // others.
  std::u16string text;
  for (const Item& item : line) {
    if (const auto* run = std::get_if<TextRun>(&item.content)) {
      text += run->text;
    } else if (const auto* cursor = std::get_if<CursorOnText>(&item.content)) {
      text += cursor->run.text;
    } else if (const auto* raised = std::get_if<RaisedText>(&item.content)) {
      text += raised->run.text;
    }
  }
  return text;
}

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer slows the code down, so its builds get ten times the limit.
constexpr auto kTimeLimit = std::chrono::milliseconds(2500);
#else
// The limit holds for one layout call, not for the whole test.
constexpr auto kTimeLimit = std::chrono::milliseconds(250);
#endif

// The processor time this process used: other work on a shared machine does not count.
std::chrono::duration<double> processorTime() {
  // The cast comes before the division, which could otherwise drop the fractions of a second that
  // the limit is about.
  return std::chrono::duration<double>(static_cast<double>(std::clock()) / CLOCKS_PER_SEC);
}

// Any text lays out, every cursor position included, in time close to linear in its length.
TEST(MathLayoutRobustness, AnyTextLaysOutQuickly) {
  std::u16string surrogates = u"1+";
  surrogates += static_cast<char16_t>(0xD800);
  surrogates += u"^";
  surrogates += static_cast<char16_t>(0xDC00);
  surrogates += u"frac(";
  surrogates += static_cast<char16_t>(0xDBFF);
  surrogates += u",2)";
  // Most texts have about 10,000 code units, and nestedFractions(1000) has 5000 + 1 + 3000 = 8001.
  // At that length a pass with quadratic cost takes around a hundred million steps, which is what
  // the time limit is there to catch.
  const std::u16string texts[] = {
      nestedFractions(1000),
      repeat(u"frac(", 2000),
      repeat(u")", 10000),
      repeat(u"abs(", 2500),
      repeat(u"√(", 3333),
      repeat(u"Σ(", 5000),
      repeat(u"Σ(x=1,2,3)", 1000),
      repeat(u"Π(1)", 2500),
      repeat(u"2^", 5000),
      repeat(u"^(", 5000),
      repeat(u"log(2,", 1600),
      repeat(u"mfrac(1,2,", 1000),
      repeat(u"ⁿ√(▯,", 2000),
      repeat(u"e^10^", 2000),
      repeat(u"▯", 10000),
      repeat(u"x̄", 5000),
      surrogates,
  };
  for (const std::u16string& text : texts) {
    const int length = static_cast<int>(text.size());
    for (DisplayMode mode : {DisplayMode::folio, DisplayMode::classic}) {
      // No cursor, the start, the middle, the last character and a position well past the end.
      for (int cursor : {-1, 0, length / 2, length - 1, length + 5}) {
        const auto started = processorTime();
        const Line line = buildExpressionSpans({.text = text,
                                                .cursor = cursor,
                                                .baseStyle = {.size = 20.0},
                                                .exponentStyle = {.size = 11.0},
                                                .displayMode = mode});
        // Taken before the checks, so their cost is not measured.
        const auto elapsed = processorTime() - started;
        EXPECT_FALSE(line.empty());
        EXPECT_LT(elapsed, kTimeLimit) << length;
      }
    }
  }
}

// Random texts of template pieces, well-formed or not: wherever the cursor stands it is drawn
// exactly once (on the loop name of a sum it is not drawn), and without one no cursor shows.
TEST(MathLayoutRobustness, TheCursorIsDrawnOnceInAnyText) {
  const std::u16string_view pieces[] = {u"frac(", u"mfrac(", u"√(", u"ⁿ√(", u"abs(", u"log(",
                                        u"Σ(x=",  u"Π(",     u"^",  u"▯",   u",",    u")",
                                        u"(",     u"1",      u"x",  u"e",   u"10^",  u"-"};
  std::mt19937 random(7);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
  // At least one piece, so the text is not empty.
  std::uniform_int_distribution<int> count(1, 14);
  for (int round = 0; round < 250; ++round) {
    std::u16string text;
    for (int n = count(random); n > 0; --n) text += pieces[pick(random)];
    // The name before "=" in a sum is the one place where a cursor may stand undrawn, so these
    // texts are allowed zero or one cursor instead of exactly one.
    const bool hasLoopName = text.find(u"Σ(x=") != std::u16string::npos;
    const int length = static_cast<int>(text.size());
    for (DisplayMode mode : {DisplayMode::folio, DisplayMode::classic}) {
      // Runs from no cursor at -1 to one position past the end of the text, where a cursor must
      // still be drawn.
      for (int cursor = -1; cursor <= length + 1; ++cursor) {
        for (bool exitedExp : {false, true}) {
          const Line line = buildExpressionSpans(
              {.text = text, .cursor = cursor, .exitedExp = exitedExp, .displayMode = mode});
          const int cursors = countCursors(line);
          if (cursor < 0) {
            EXPECT_EQ(cursors, 0) << describe(line);
          } else if (hasLoopName) {
            EXPECT_LE(cursors, 1) << describe(line);
          } else {
            // The same count is expected in both display modes and with exitedExp on or off, so
            // moving between them neither loses nor doubles the cursor.
            EXPECT_EQ(cursors, 1) << describe(line) << " cursor " << cursor;
          }
        }
      }
    }
  }
}

// Unbalanced templates are their characters: nothing of the text is lost or doubled.
TEST(MathLayoutRobustness, UnbalancedTemplatesKeepEveryCharacter) {
  // A high and a low surrogate kept apart by "+", so they do not form a pair.
  std::u16string lone = u"1";
  lone += static_cast<char16_t>(0xD800);
  lone += u"+";
  lone += static_cast<char16_t>(0xDC00);
  const std::u16string texts[] = {
      repeat(u"frac(", 200),  repeat(u"mfrac(1,", 100), repeat(u"log(", 100),
      repeat(u"Σ(x=1,", 100), repeat(u")(", 100),       lone,
  };
  for (const std::u16string& text : texts) {
    // Without a cursor, on the first character and further in; in the text of lone surrogates, 3
    // is the last one.
    for (int cursor : {-1, 0, 3}) {
      const Line line = buildExpressionSpans({.text = text, .cursor = cursor});
      // This also proves that no box was drawn, since plainText would leave out its characters.
      EXPECT_EQ(plainText(line), text) << describe(line);
    }
  }
  // In the one-line mode only sums, products and mixed fractions are drawn as boxes.
  const std::u16string classic = u"2^3+frac(1,2)-√(4)*abs(-1)+log(2,8)+ⁿ√(3,8)▯";
  EXPECT_EQ(plainText(buildExpressionSpans({.text = classic, .displayMode = DisplayMode::classic})),
            classic);
}

// Six levels are all drawn as fractions. Of a thousand, the outer 32 become boxes and the levels
// inside them stay characters, which bounds the depth of the tree and of any recursion over it.
TEST(MathLayoutRobustness, DeepNestingTurnsIntoPlainText) {
  const Line shallow = buildExpressionSpans({.text = nestedFractions(6)});
  EXPECT_EQ(nestedFractionDepth(shallow), 6);
  const Line deep = buildExpressionSpans({.text = nestedFractions(1000)});
  EXPECT_EQ(nestedFractionDepth(deep), 32);
}

}  // namespace
}  // namespace numeryx
