// What the line draws raised is what normalisation raises, typed through the controller.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "display/layout/layout_describe.h"
#include "display/layout/math_layout.h"
#include "engine/utf8.h"
#include "state/controller/calculator_controller.h"
#include "state/text/normalize/normalize.h"
#include "state/text/normalize/normalize_steps.h"
#include "tests/state/controller/key_sequence.h"

namespace numeryx {
namespace {

// A cursor of -1 means no cursor, so the description holds nothing but the text of the line.
Line drawn(std::u16string_view text) {
  return buildExpressionSpans({.text = text,
                               .cursor = -1,
                               .baseStyle = {},
                               .exponentStyle = {},
                               .depth = 0,
                               .exitedExp = false,
                               .displayMode = DisplayMode::folio,
                               .cursorVisible = false});
}

// One key sequence with the three views of it that must agree: the drawn layout, the normalised
// text and the computed result.
struct Case {
  std::u16string_view keys;
  std::string_view drawn;
  std::u16string_view normalized;
  std::u16string_view result;
};

// x is 2 in every case.
TEST(DrawnIsComputed, TheRaisedPartIsTheExponent) {
  // Many rows differ from a neighbour by one "right", which leaves the exponent. Without it the x
  // of the first row stays raised and gives 2^(3*2) = 64; with it the x stands beside the power
  // and gives 2^3*2 = 16. A wrong grouping therefore shows in the result as well as in the
  // drawing.
  const Case cases[] = {
      {u"2 power 3 varcycle", R"~("2" exp("3x")@top+3)~", u"2^(3*x)", u"64"},
      {u"2 power 3 right varcycle", R"~("2" exp("3")@top+3 "x")~", u"2^(3)*x", u"16"},
      {u"expcycle 2 varcycle", R"~("e" exp("2x")@top+3)~", u"e^(2*x)", u"54.59815003"},
      // The factorial binds to the exponent, as the engine reads 2^3!.
      {u"2 power 3 factcycle", R"~("2" exp("3!")@top+3)~", u"2^(3!)", u"64"},
      {u"2 power 3 right factcycle", R"~("2" exp("3")@top+3 "!")~", u"(2^(3))!", u"40320"},
      {u"expcycle sqrt 4", R"~("e" exp(sqrt("4"))@top+3)~", u"e^(sqrt(4))", u"7.389056099"},
      {u"2 power 3 right 4", R"~("2" exp("3")@top+3 "4")~", u"2^(3)*4", u"32"},
      {u"2 power 3 right square", R"~("2" exp("3")@top+3 exp("2")@top+3)~", u"(2^(3))^(2)", u"64"},
      {u"2 power 3 power 2 right right square",
       R"~("2" exp("3" exp("2")@top+4.32)@top+3 exp("2")@top+3)~", u"(2^(3^(2)))^(2)", u"262144"},
      {u"2 power 3 power 2 right varcycle", R"~("2" exp("3" exp("2")@top+4.32 "x")@top+3)~",
       u"2^(3^(2)*x)", u"262144"},
      {u"2 power neg 1 varcycle", R"~("2" exp("-1x")@top+3)~", u"2^(-1*x)", u"0.25"},
      {u"2 power 1 frac 2 right right", R"~("2" exp(frac("1" | "2"))@top+3)~", u"2^(((1)/(2)))",
       u"1.414213562"},
      // A box holds operators; a square is closed.
      {u"2 power 3 + 1 right varcycle", R"~("2" exp("3+1")@top+3 "x")~", u"2^(3+1)*x", u"32"},
      {u"expcycle 1 / 2 right + 1", R"~("e" exp("1/2")@top+3 "+1")~", u"e^(1/2)+1", u"2.648721271"},
      {u"3 square pi", R"~("3" exp("2")@top+3 "π")~", u"3^(2)*pi", u"9π"},
      {u"lit:2frac(1,2)", R"~("2" "·" frac("1" | "2"))~", u"2*((1)/(2))", u"1"},
  };
  for (const Case& c : cases) {
    // A new controller for each case keeps modes and history apart. The 2 is stored in x first,
    // and clear empties the line before the keys of the case are typed.
    CalculatorController controller(1);
    pressKeys(controller, u"2 sto varcycle enter clear");
    pressKeys(controller, c.keys);
    // A copy, taken before enter is pressed, since the drawing and the normalisation are checked
    // on the line as typed.
    const std::u16string line = controller.state().input;
    SCOPED_TRACE(toUtf8(c.keys) + " -> " + toUtf8(line));
    EXPECT_EQ(describe(drawn(line)), c.drawn);
    EXPECT_EQ(normalize(line, NumberBase::dec, AngleMode::deg), c.normalized);
    pressKeys(controller, u"enter");
    // Fatal, because front() on an empty history is undefined.
    ASSERT_FALSE(controller.state().history.empty());
    EXPECT_EQ(controller.state().history.front().result, c.result);
  }
}

// The common form for comparing a drawn line with a grouped text: collect makes it from the layout
// boxes, computed from the characters. For 2^x both give 2 at depth 0 and x at depth 1.
struct Character {
  char16_t c;
  int depth;
  bool operator==(const Character&) const = default;
};

// From this level on, exponents are drawn as one raised run.
constexpr int kFlatLevel = 5;

// The characters drawn, each with how many exponents raise it; parentheses are left out, as
// normalisation adds its own.
void collect(const Line& line, int depth, std::vector<Character>& out) {
  // Drops "^" along with the parentheses, as the drawing shows an exponent by its position and not
  // by a sign. The depth is capped here, so the recursion below can pass on the true one.
  const auto text = [&](std::u16string_view run, int at) {
    for (char16_t c : run) {
      if (c != u'(' && c != u')' && c != u'^') out.push_back({c, std::min(at, kFlatLevel)});
    }
  };
  // Only exponents add a level; a root puts its sign and its radicand at the depth of the root
  // itself. Boxes of other kinds, such as fractions, add nothing, so a key that draws one would
  // make the random test below fail.
  for (const Item& item : line) {
    if (const auto* run = std::get_if<TextRun>(&item.content)) {
      text(run->text, depth);
    } else if (const auto* cursor = std::get_if<CursorOnText>(&item.content)) {
      text(cursor->run.text, depth);
    } else if (const auto* raised = std::get_if<RaisedText>(&item.content)) {
      text(raised->run.text, depth + 1);
    } else if (const auto* box = std::get_if<ExponentBox>(&item.content)) {
      collect(box->content, depth + 1, out);
    } else if (const auto* root = std::get_if<RootBox>(&item.content)) {
      text(root->radical.text, depth);
      collect(root->radicand, depth, out);
    } else if (std::holds_alternative<SlotSquare>(item.content) &&
               item.placement != Placement::top) {
      // A raised square stands for an exponent with no character at all.
      out.push_back({u'▯', std::min(depth, kFlatLevel)});
    }
  }
}

// The characters of a grouped line with the number of exponent groups around each: "^("
// opens one up to its ")"; an ungrouped exponent (a number or a single character) is raised
// as it stands.
std::vector<Character> computed(std::u16string_view text) {
  std::vector<Character> out;
  // The stack tells which ")" ends an exponent. In 2^((3)x) the first ")" closes a plain group and
  // leaves the depth at 1, so x is still raised; the second one brings it back to 0.
  std::vector<bool> groups;  // for each open "(", whether it holds an exponent
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u'(') {
      const bool exponent = i > 0 && text[i - 1] == u'^';
      groups.push_back(exponent);
      depth += exponent ? 1 : 0;
    } else if (c == u')') {
      // A ")" without an open "(" changes nothing; the random keys can type one.
      if (!groups.empty()) {
        depth -= groups.back() ? 1 : 0;
        groups.pop_back();
      }
    } else if (c == u'^') {
      // Nothing to raise at the end of the text. Before a "(" the next round of the loop opens the
      // group by looking back at this "^".
      if (i + 1 >= text.size() || text[i + 1] == u'(') continue;
      std::size_t j = i + 1;
      const char16_t first = text[j];
      // A "^" before an operator has an empty exponent.
      if (std::u16string_view(u")+*/!,% ").find(first) != std::u16string_view::npos) continue;
      // A number is raised as a whole, anything else by one character: in 2^31x both 3 and 1 are
      // raised and x is not, in 2^x3 only the x is.
      if ((first >= u'0' && first <= u'9') || first == u'.') {
        while (j < text.size() && ((text[j] >= u'0' && text[j] <= u'9') || text[j] == u'.')) {
          out.push_back({text[j++], depth + 1});
        }
      } else {
        out.push_back({text[j++], depth + 1});
      }
      // The loop adds one, so the next round starts at the first character after the exponent.
      i = j - 1;
    } else {
      out.push_back({c, depth});
    }
  }
  // Capped only at the end: during the walk the depth must stay exact, or closing a group deeper
  // than kFlatLevel would leave it too low.
  for (Character& c : out) c.depth = std::min(c.depth, kFlatLevel);
  return out;
}

// Text makes a failed comparison readable: 2^x becomes "20 x1 ", each character followed by its
// depth.
std::string show(const std::vector<Character>& characters) {
  std::string out;
  for (const Character& c : characters) {
    out += toUtf8(std::u16string(1, c.c)) + std::to_string(c.depth) + " ";
  }
  return out;
}

TEST(DrawnIsComputed, EveryRaisedCharacterIsInTheExponentForRandomKeys) {
  // power and right are listed twice, so each is drawn with a chance of 2 in 20 and the sequences
  // enter and leave exponents more often.
  const std::vector<std::u16string> keys{u"2",         u"3",     u"varcycle", u"power",    u"power",
                                         u"square",    u"right", u"right",    u"left",     u"neg",
                                         u"factcycle", u"pi",    u"+",        u"*",        u"sqrt",
                                         u"delete",    u"(",     u")",        u"expcycle", u"."};
  // The fixed seed repeats the same sequences in each run with the same standard library, so a
  // failure can be reproduced.
  std::mt19937 random(13);
  std::uniform_int_distribution<std::size_t> pick(0, keys.size() - 1);
  for (int round = 0; round < 400; ++round) {
    CalculatorController controller(1);
    std::string pressed;
    for (int i = 0; i < 14; ++i) {
      const std::u16string& key = keys[pick(random)];
      pressed += toUtf8(key) + " ";
      controller.press(key);
      const std::u16string& line = controller.state().input;
      std::vector<Character> shown;
      collect(drawn(line), 0, shown);
      // Compared after each press, so a failure names the shortest failing start of its sequence.
      // Only groupExponents is applied, as the full normalisation also inserts "*" signs, which
      // the drawing does not show.
      ASSERT_EQ(show(shown), show(computed(normalization::groupExponents(line))))
          << toUtf8(line) << " after " << pressed;
    }
  }
}

}  // namespace
}  // namespace numeryx
