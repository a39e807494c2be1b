/*
 * Key sequences are played into a calculator and the state they leave is compared with tables of
 * cases, to pin down how f and g are edited. The path runs from the function menu into the editor
 * of f, then that of g, and on to the table set-up. While an editor is open its text lives in
 * table.editText and table.editCursor, and funcF and funcG take it over on enter. Each looped case
 * gets a fresh calculator, so no state passes to the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/utf8.h"
#include "tests/state/views/table/table_test_support.h"

namespace numeryx {
namespace {

// Enter takes the menu's first item, which edits f instead of inserting it.
constexpr std::u16string_view kToEditor = u"table enter ";

TEST(FunctionTableMenu, ItemsEditOrInsertTheFunctions) {
  struct Case {
    std::u16string_view keys;
    CalcView view;
    std::u16string_view input;
  };
  // A digit picks an item by its number, while enter takes the highlighted one, so two steps down
  // reach the third item, g(. Clear closes the menu and writes nothing.
  const Case cases[] = {
      {u"table enter", CalcView::tableEditFn, u""},
      {u"table 2", CalcView::main, u"f("},
      {u"table down down enter", CalcView::main, u"g("},
      {u"table clear", CalcView::main, u""},
  };
  for (const Case& c : cases) {
    TableCalculator calc(u"x^2");
    calc.keys(c.keys);
    EXPECT_EQ(calc.state().view, c.view) << toUtf8(c.keys);
    EXPECT_EQ(toUtf8(calc.state().input), toUtf8(c.input)) << toUtf8(c.keys);
  }
  TableCalculator calc(u"x^2");
  calc.keys(kToEditor);
  // The stored text is loaded with the cursor behind its last character, so the sequences in the
  // tests below start from the end of f.
  EXPECT_EQ(toUtf8(calc.state().table.editText), "x^2");
  EXPECT_EQ(calc.state().table.editCursor, 3);
}

// The functions are written with the main line's editor: templates, boxes and every key.
TEST(FunctionEditor, KeysWriteAsOnTheMainLineInOverwriteAndInsertMode) {
  struct Case {
    std::u16string_view f;
    std::u16string_view keys;  // after opening the editor of f
    std::u16string_view text;
    int cursor;
  };
  // The cursor counts the invisible marks too: 2^2 with its end mark is 4, +3^2 with its two marks
  // makes 10, and -sin(30) makes 18. The first ) of that case leaves the exponent box instead of
  // writing a parenthesis. A digit or pi replaces the character at the cursor, but a template goes
  // in before it, and 2nd delete switches to inserting. Delete removes the character before the
  // cursor and does nothing at 0; an unknown key adds nothing.
  const Case cases[] = {
      {u"123", u"left left left 5", u"523", 1},
      {u"123", u"left left left sqrt", u"√(▯)123", 2},
      {u"123", u"left left left 2nd delete 5", u"5123", 1},
      {u"123", u"left left left pi", u"π23", 1},
      {u"123", u"5", u"1235", 4},
      {u"", u"2 square + 3 power 2 ) - sin 3 0 )", u"2^2\u2060+3^\u20612\u2060-sin(30)", 18},
      {u"", u"varcycle power 3 right - 4 varcycle + 1", u"x^\u20613\u2060-4x+1", 10},
      {u"", u"frac 1 down 3 right pi", u"frac(1,3)π", 10},
      {u"", u"lnlogcycle varcycle ) expcycle varcycle right factcycle", u"ln(x)e^\u2061x\u2060!",
       11},
      {u"", u"2nd 1 * neg EE 2nd .", u"A*-E,", 5},
      {u"", u"2nd sin bogus 7", u"sin⁻¹(7", 7},
      {u"12", u"left left delete delete", u"12", 0},
      {u"12", u"left delete", u"2", 0},
      {u"12", u"right right right left", u"12", 1},
  };
  for (const Case& c : cases) {
    // A string view does not convert to std::u16string implicitly, hence the explicit
    // construction.
    TableCalculator calc{std::u16string(c.f)};
    calc.keys(kToEditor).keys(c.keys);
    EXPECT_EQ(toUtf8(calc.state().table.editText), toUtf8(c.text)) << toUtf8(c.keys);
    EXPECT_EQ(calc.state().table.editCursor, c.cursor) << toUtf8(c.keys);
  }
}

// The menus that write into a line write into the function and return to it; an item that acts
// on the main line's result is refused there, and the menu stays open.
TEST(FunctionEditor, MenusWriteIntoTheFunction) {
  struct Case {
    std::u16string_view keys;  // after opening the editor of an empty f
    CalcView view;
    std::u16string_view text;
    std::u16string_view error = u"";
  };
  // The key sto is refused by the editor itself and not by a menu, so its error appears with the
  // editor still in view.
  const Case cases[] = {
      {u"math 5", CalcView::tableEditFn, u"Σ(x=▯,▯,▯)"},
      {u"constants 1", CalcView::tableEditFn, u"\u200Dc"},
      {u"statdistr 2", CalcView::tableEditFn, u"normalcdf("},
      {u"2 2nd sto 1", CalcView::tableEditFn, u"20"},  // the recalled value of x
      {u"math 1", CalcView::menu, u"", u"Taste hier nicht verfuegbar"},
      {u"sto", CalcView::tableEditFn, u"", u"Taste hier nicht verfuegbar"},
  };
  for (const Case& c : cases) {
    TableCalculator calc{u""};
    calc.keys(kToEditor).keys(c.keys);
    EXPECT_EQ(calc.state().view, c.view) << toUtf8(c.keys);
    EXPECT_EQ(toUtf8(calc.state().table.editText), toUtf8(c.text)) << toUtf8(c.keys);
    EXPECT_EQ(toUtf8(calc.state().errorMessage.value_or(u"")), toUtf8(c.error)) << toUtf8(c.keys);
  }
}

// The variable key replaces the letter it has just written until any other key, in both
// editors as on the main line.
TEST(FunctionEditor, VariableKeyCyclesThroughTheLetters) {
  struct Case {
    std::u16string_view keys;
    std::u16string_view text;
  };
  // The cycle has eight letters: the fourth press gives t, the eighth d, and the ninth is back at
  // x. Going left and right returns the cursor to the same place, yet the cycle has ended and a
  // second x is written. Over an existing 2 the first press replaces it with x and the next turns
  // that x into y; in insert mode the 2 survives.
  const Case cases[] = {
      {u"varcycle varcycle varcycle varcycle", u"t"},
      {u"varcycle varcycle varcycle varcycle varcycle varcycle varcycle varcycle", u"d"},
      {u"varcycle varcycle varcycle varcycle varcycle varcycle varcycle varcycle varcycle", u"x"},
      {u"varcycle 2 varcycle", u"x2x"},
      {u"varcycle left right varcycle", u"xx"},
      {u"2 left varcycle varcycle", u"y"},  // overwrite, as on the main line
      {u"2 left 2nd delete varcycle varcycle", u"y2"},
  };
  for (const Case& c : cases) {
    TableCalculator table;
    table.keys(kToEditor).keys(c.keys);
    EXPECT_EQ(toUtf8(table.state().table.editText), toUtf8(c.text)) << toUtf8(c.keys);
    // The same keys go to the expression evaluator's editor, so a change to the cycle in one
    // editor alone fails here.
    TableCalculator expr;
    expr.keys(u"2nd table ").keys(c.keys);
    EXPECT_EQ(toUtf8(expr.state().expr.text), toUtf8(c.text)) << toUtf8(c.keys);
  }
}

TEST(FunctionEditor, EnterStoresEachFunctionAndOtherWaysOutDropTheEdit) {
  struct Case {
    std::u16string_view keys;
    CalcView view;
    std::u16string_view f;
    std::u16string_view g;
  };
  // The first clear only empties the text and the second leaves, so f is still 1 after both.
  // Entering an emptied line does store it, which leaves g undefined. In the last case f was
  // entered unchanged, and the 5 typed behind g is dropped by clear without touching funcG.
  const Case cases[] = {
      {u"clear 3 enter", CalcView::tableEditFn, u"3", u"x"},
      {u"clear 3 enter clear 4 enter", CalcView::tableSetup, u"3", u"4"},
      {u"clear 3 enter clear enter", CalcView::tableSetup, u"3", u""},
      {u"clear 3 on", CalcView::main, u"1", u"x"},
      {u"clear 3 2nd mode", CalcView::main, u"1", u"x"},
      {u"clear clear", CalcView::main, u"1", u"x"},
      {u"enter 5 clear", CalcView::tableEditFn, u"1", u"x"},
  };
  for (const Case& c : cases) {
    TableCalculator calc(u"1", u"x");
    calc.keys(kToEditor).keys(c.keys);
    EXPECT_EQ(calc.state().view, c.view) << toUtf8(c.keys);
    EXPECT_EQ(toUtf8(calc.state().funcF), toUtf8(c.f)) << toUtf8(c.keys);
    EXPECT_EQ(toUtf8(calc.state().funcG), toUtf8(c.g)) << toUtf8(c.keys);
  }
  TableCalculator calc(u"1", u"x");
  calc.keys(kToEditor).keys(u"enter");
  // Enter on f must also load the text of g; otherwise the next enter would store the wrong text
  // as g.
  EXPECT_EQ(toUtf8(calc.state().table.editFn), "g");
  EXPECT_EQ(toUtf8(calc.state().table.editText), "x");
}

}  // namespace
}  // namespace numeryx
