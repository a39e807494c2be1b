/*
 * Checks the function editors, the table setup, both kinds of value table and the prompts for an
 * expression's variables. Unlike tests that fill in a state, these mostly press keys on a real
 * controller and print the state it ends in, so they cover the key handling on the way as well as
 * the drawing. The order of keys matters: the table key leads through f, then g, then the setup,
 * and further keys act on whichever screen is open by then. tableNumberText is also tested alone,
 * as the tables and the setup show such numbers.
 */
#include "display/screens/table_screens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/screens/screen.h"
#include "engine/utf8.h"
#include "state/controller/calculator_controller.h"
#include "tests/display/screens/screen_rows_support.h"
#include "tests/state/controller/key_sequence.h"

namespace numeryx {
namespace {

// The state after `keys` from a calculator with f and g defined.
CalculatorState after(std::u16string_view keys, std::u16string f = u"", std::u16string g = u"") {
  CalculatorState start;
  start.funcF = std::move(f);
  start.funcG = std::move(g);
  CalculatorController controller(std::move(start), 42);
  // f and g are already in the state before the first key, so the path through their editors
  // leaves them as given. The result is returned by value and outlives the local controller.
  pressKeys(controller, keys);
  return controller.state();
}

// The blank at the end separates the last key from the keys that tests append.
constexpr std::u16string_view kToSetup = u"table enter enter enter ";

TEST(TableScreens, NumberText) {
  struct Case {
    double x;
    const char* text;
  };
  // Values are written with as many digits as they need, 0.30000000000000004 included, and
  // negative zero loses its sign. Whole numbers from 1e10 on get ".0", which 9999999999 does not;
  // 1e22 is already in exponent form.
  const Case cases[] = {
      {1, "1"},
      {-3, "-3"},
      {0, "0"},
      {-0.0, "0"},
      {0.5, "0.5"},
      {0.30000000000000004, "0.30000000000000004"},
      {9999999999, "9999999999"},
      {1e10, "10000000000.0"},
      {-1e10, "-10000000000.0"},
      {1e22, "1e+22"},
      {1.5e-7, "1.5e-7"},
      {123456789012.5, "123456789012.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(toUtf8(tableNumberText(c.x)), c.text) << c.x;
}

TEST(TableScreens, FunctionEditorShowsTheNameAndTheText) {
  EXPECT_EQ(rowsOf(after(u"table enter", u"x^2")), (Rows{"f(x)= x^2", "", "", "↓"}));
  EXPECT_EQ(rowsOf(after(u"table enter enter")), (Rows{"g(x)= ", "", "", "↓"}));
}

TEST(TableScreens, SetUp) {
  struct Case {
    std::u16string_view keys;
    Rows rows;
  };
  // A number being typed follows "=" after a blank and is not inverse, while an entered one stands
  // directly behind it. Enter stores the text and moves on, so "neg . 5 enter" leaves Start=-0.5
  // and the next digits go to Step. Down stores it too, as the case with eleven digits shows.
  const Case cases[] = {
      {u"", {"«TABLE SETUP» ↑", "«Start=1»", "Step=1", "Auto CALC", ""}},
      {u"5", {"«TABLE SETUP» ↑", "Start= 5", "Step=1", "Auto CALC", ""}},
      {u"neg . 5 enter 2 5", {"«TABLE SETUP» ↑", "Start=-0.5", "Step= 25", "Auto CALC", ""}},
      {u"1 0 0 0 0 0 0 0 0 0 0 down down",
       {"«TABLE SETUP» ↑", "Start=10000000000.0", "Step=1", "«Auto» CALC", ""}},
      {u"down down right", {"«TABLE SETUP» ↑", "Start=1", "Step=1", "«Ask-x» x = ? CALC", ""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rowsOf(after(std::u16string(kToSetup) + std::u16string(c.keys))), c.rows)
        << toUtf8(c.keys);
  }
}

TEST(TableScreens, AutoTable) {
  struct Case {
    const char* name;
    std::u16string_view keys;
    std::u16string f;
    std::u16string g;
    Rows rows;
  };
  // Three x values fit between the heading and the bar that repeats the selected one. In the
  // second case x must be 0.3 and not the binary sum 0.30000000000000004, or x*10-3 would not come
  // out as 0. In the third the table starts at -1 and down scrolls it, so 0 is on top, where 1/x
  // fails and the other rows still get their values.
  const Case cases[] = {
      {"whole steps without points",
       u"enter enter enter",
       u"x^2",
       u"",
       {"x f(x) g(x)", "«1» 1 ", "2 4 ", "3 9 ", "", "«x=1»"}},
      {"short decimals show as typed",
       u". 1 enter . 1 enter enter",
       u"x*10-3",
       u"x",
       {"x f(x) g(x)", "«0.1» -2 0.1", "0.2 -1 0.2", "0.3 0 0.3", "", "«x=0.1»"}},
      {"a failing cell shows a dash, the g column of a blank g nothing",
       u"neg 1 enter enter enter down",
       u"1/x",
       u" ",
       {"x f(x) g(x)", "«0» - ", "1 1 ", "2 0.5 ", "", "«x=0»"}},
      {"a function calling itself",
       u"enter enter enter",
       u"f(x)+1",
       u"x",
       {"x f(x) g(x)", "«1» - 1", "2 - 2", "3 - 3", "", "«x=1»"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rowsOf(after(std::u16string(kToSetup) + std::u16string(c.keys), c.f, c.g)), c.rows)
        << c.name;
  }
}

TEST(TableScreens, AskXTable) {
  struct Case {
    const char* name;
    std::u16string_view keys;  // in the Ask-x table
    Rows rows;
  };
  // The row for the next value follows those entered, and the view keeps it visible: after three
  // values the first, 2, has scrolled out. While a number is typed its function cells stay empty
  // and the bar repeats the text; after enter the bar holds the value just stored.
  const Case cases[] = {
      {"no values: the input row blinks and the bar is empty",
       u"",
       {"x f(x) g(x)", "«»  ", "  ", "  ", "", "«x=»"}},
      {"two values and a number being typed",
       u"2 enter 0 enter 3 .",
       {"x f(x) g(x)", "2 4 0.5", "0 0 -", "3.  ", "", "«x=3.»"}},
      {"the bar shows the last value entered",
       u"2 enter 0 enter 5 enter",
       {"x f(x) g(x)", "0 0 -", "5 25 0.2", "«»  ", "", "«x=5»"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(
        rowsOf(after(std::u16string(kToSetup) + u"down down right enter " + std::u16string(c.keys),
                     u"x^2", u"1/x")),
        c.rows)
        << c.name;
  }
  // A lone decimal point is not a number, so entering it must lead to the error screen instead of
  // adding a row.
  const CalculatorState failed = after(std::u16string(kToSetup) + u"down down right enter . enter");
  EXPECT_TRUE(std::holds_alternative<ErrorScreen>(buildScreen(failed)));
}

TEST(ExprScreens, EditorAndPrompts) {
  struct Case {
    const char* name;
    std::u16string_view keys;
    Rows rows;
  };
  // Variables are asked in the order they first occur in a*x+b: a, x, b. An answer may be a
  // calculation; sqrt 9 is stored and shown as 3.
  const Case cases[] = {
      {"the editor", u"2nd table", {"Expr= a*x+b", "", "", "↓"}},
      {"the first question", u"2nd table enter", {"Expr= a*x+b", "a= ⟦ ⟧", "", ""}},
      {"an answer given, the next being typed",
       u"2nd table enter 2 enter 3",
       {"Expr= a*x+b", "a=2", "x= 3", ""}},
      {"the answers stay on the screen as more follow",
       u"2nd table enter 2 enter sqrt 9 ) enter neg 1",
       {"Expr= a*x+b", "a=2", "x=3", "b= -1"}},
  };
  for (const Case& c : cases) {
    CalculatorController controller(42);
    // The line has to be set before the keys, because 2nd table takes it over as the expression.
    // The second argument is the cursor, here behind the last character.
    controller.setInputLine(u"a*x+b", 5);
    pressKeys(controller, c.keys);
    EXPECT_EQ(rowsOf(controller.state()), c.rows) << c.name;
  }
}

TEST(ExprScreens, ManyQuestionsShowTheLatestAnswers) {
  CalculatorController controller(42);
  controller.setInputLine(u"a+b+c+d+t", 9);
  pressKeys(controller, u"2nd table enter 1 enter 2 enter 3 enter 4 enter 5");
  // Three rows remain below the expression. The open question takes the last one, so the answers
  // to a and b give way to c and d.
  EXPECT_EQ(rowsOf(controller.state()), (Rows{"Expr= a+b+c+d+t", "c=3", "d=4", "t= 5"}));
}

}  // namespace
}  // namespace numeryx
