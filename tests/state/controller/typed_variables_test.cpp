/*
 * Types variable letters through whole key sequences and checks where they end up. Each row gets
 * its own controller, so no cursor, cycle or stored value carries over from the row before. One
 * test compares the text of the view the keys end in, the other the variable that a store wrote
 * to.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/utf8.h"
#include "state/controller/enum_names.h"
#include "tests/state/controller/controller_test_support.h"

namespace numeryx {
namespace {

// The text the keys write in the view they end in.
std::u16string writtenText(const CalculatorState& state) {
  // These views keep their text in buffers of their own, and the main line is the fallback. A view
  // with another buffer needs a case here, or its rows would be compared with the main line.
  switch (state.view) {
    case CalcView::tableEditFn:
      return state.table.editText;
    case CalcView::exprEdit:
      return state.expr.text;
    case CalcView::exprPrompt:
      return state.expr.promptEdit.text;
    case CalcView::dataEditor:
      return state.dataEditor.entry.text;
    case CalcView::setOpEdit:
      return state.opEdit.text;
    default:
      return state.input;
  }
}

// The keyboard's letters ("var:x" … "var:d") write their variable wherever the variable key
// writes one, and only there.
TEST(TypedVariables, WriteTheirVariableWhereTheVariableKeyWritesOne) {
  struct Case {
    const char* name;
    std::u16string_view keys;
    CalcView view;
    std::u16string_view text;
  };
  // In the cycle row the variable key writes x, the letter adds a, and the next two presses write
  // x and turn it into y, giving xay: the letter stays and the cycle starts afresh behind it. The
  // recall menu differs from the other places, since there the letter inserts the stored value, so
  // 1+ becomes 1+5.
  const Case cases[] = {
      {"main line", u"2 var:x + 3 var:y", CalcView::main, u"2x+3y"},
      {"every letter", u"var:x var:y var:z var:t var:a var:b var:c var:d", CalcView::main,
       u"xyztabcd"},
      {"after a result", u"4 enter var:t", CalcView::main, u"t"},
      {"into a template's part", u"frac var:a down var:b", CalcView::main, u"frac(a,b)"},
      {"2nd armed", u"2nd var:c", CalcView::main, u"c"},
      {"a letter ends the variable key's cycle", u"raw:varcycle var:a raw:varcycle raw:varcycle",
       CalcView::main, u"xay"},
      {"no letter of a variable", u"var:e var:i var: var:xy var:ans var:X", CalcView::main, u""},
      {"function f", u"table 1 var:a var:x + var:b", CalcView::tableEditFn, u"ax+b"},
      {"function g", u"table 1 enter varcycle var:t varcycle", CalcView::tableEditFn, u"xtx"},
      {"evaluator", u"2nd table var:d * var:z", CalcView::exprEdit, u"d*z"},
      {"evaluator's answer", u"2nd table var:a enter var:b 2", CalcView::exprPrompt, u"b2"},
      {"operation", u"2nd * * var:b", CalcView::setOpEdit, u"*b"},
      {"recall menu", u"5 sto var:b enter 1 + 2nd sto var:b", CalcView::main, u"1+5"},
      {"data editor", u"data var:x", CalcView::dataEditor, u"x"},
  };
  for (const Case& c : cases) {
    CalculatorController calc(42);
    pressKeys(calc, c.keys);
    // Comparing the names instead of the enumeration values makes a failed row print the views in
    // readable form.
    EXPECT_EQ(enumName(calc.state().view, kCalcViewNames), enumName(c.view, kCalcViewNames))
        << c.name;
    EXPECT_EQ(toUtf8(writtenText(calc.state())), toUtf8(c.text)) << c.name;
  }
}

TEST(TypedVariables, NameTheStoreTarget) {
  struct Case {
    std::u16string_view keys;
    std::u16string_view target;
  };
  // A further letter replaces the target, so a then c stores in c alone. The variable key steps on
  // from z to t.
  const Case cases[] = {
      {u"7 sto var:t enter", u"t"},
      {u"7 sto raw:varcycle raw:varcycle var:d enter", u"d"},
      // The variable key goes on from the letter typed.
      {u"7 sto var:z raw:varcycle enter", u"t"},
      {u"7 sto var:z varcycle enter", u"t"},
      {u"7 sto var:a var:c enter", u"c"},
  };
  for (const Case& c : cases) {
    CalculatorController calc(42);
    pressKeys(calc, c.keys);
    for (const std::u16string_view name : {u"x", u"y", u"z", u"t", u"a", u"b", u"c", u"d"}) {
      // The target must hold 7 and the other names 0. The fallback -1 matches neither, so a
      // missing variable fails the row too.
      EXPECT_EQ(calc.state().vars.find(name).value_or(-1), name == c.target ? 7 : 0)
          << toUtf8(c.keys) << " " << toUtf8(name);
    }
    EXPECT_EQ(toUtf8(calc.state().history.front().input), "7→" + toUtf8(c.target));
  }
}

}  // namespace
}  // namespace numeryx
