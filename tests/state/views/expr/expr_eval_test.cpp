/*
 * Follows an expression from the input line through its editor and the questions for its variables
 * to the result on the main view. 2nd table opens the editor with the input line, enter asks for
 * one free variable after another, and the last answer starts the evaluation. Answers stay in the
 * variables, and a result also goes to ans and the history. Tests with a table of cases make a new
 * controller for each case, so that none sees the variables of another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/utf8.h"
#include "tests/state/controller/controller_test_support.h"

namespace numeryx {
namespace {

using ExprEval = ControllerTest;

std::vector<std::string> promptVars(const CalculatorState& state) {
  std::vector<std::string> names;
  for (const std::u16string& name : state.expr.promptVars) names.push_back(toUtf8(name));
  return names;
}

// The answers a = 2, x = 3 and b = 1 give 2*3+1 = 7. Names are asked in the order of the text, not
// of the alphabet.
TEST_F(ExprEval, AsksForEachFreeVariableAndPutsTheResultIntoTheHistory) {
  line(u"a*x+b");
  keys(u"2nd table enter");
  EXPECT_EQ(state().view, CalcView::exprPrompt);
  EXPECT_EQ(promptVars(state()), (std::vector<std::string>{"a", "x", "b"}));
  keys(u"2 enter 3 enter 1 enter");
  EXPECT_EQ(state().view, CalcView::main);
  // Ends the test here if there is no entry, because front() needs one.
  ASSERT_FALSE(state().history.empty());
  EXPECT_EQ(toUtf8(state().history.front().input), "a*x+b");
  EXPECT_EQ(toUtf8(state().history.front().result), "7");
  EXPECT_EQ(toUtf8(state().result), "7");
  EXPECT_EQ(var(u"a"), 2);
  EXPECT_EQ(var(u"x"), 3);
  EXPECT_EQ(var(u"b"), 1);
  EXPECT_EQ(var(u"ans"), 7);
  EXPECT_EQ(toUtf8(state().input), "a*x+b");
}

TEST_F(ExprEval, PromptsNameTheVariablesInOrderOfFirstAppearance) {
  struct Case {
    std::u16string_view text;
    std::vector<std::string> names;
  };
  // A repeated name is asked once. ans, pi, the function name f and the index k of the sum are not
  // asked. In the sum, n from the bounds comes before d from the summand.
  const Case cases[] = {
      {u"y*x+y*ans+pi", {"y", "x"}},
      {u"f(t)+c", {"t", "c"}},
      {u"sum(k*d,k,1,n)", {"n", "d"}},
  };
  for (const Case& c : cases) {
    CalculatorController calc(42);
    calc.setInputLine(std::u16string(c.text), static_cast<int>(c.text.size()));
    pressKeys(calc, u"2nd table enter");
    EXPECT_EQ(promptVars(calc.state()), c.names) << toUtf8(c.text);
  }
}

TEST_F(ExprEval, AnswersAreEvaluatedAndShownAfterTheirNames) {
  line(u"a+b+c");
  keys(u"2nd table enter sqrt 4 ) enter neg 2 enter");
  EXPECT_EQ(state().view, CalcView::exprPrompt);
  EXPECT_EQ(state().expr.promptIndex, 2);
  // The value is shown, not the typed sqrt(4).
  EXPECT_EQ(toUtf8(state().expr.promptValues.at(u"a")), "2");
  EXPECT_EQ(toUtf8(state().expr.promptValues.at(u"b")), "-2");
  // Each answer is stored at once, before the last question is answered.
  EXPECT_EQ(var(u"a"), 2);
  // Left and up do not go back to an earlier question. Delete takes the 5, so c is 6 and the sum 2
  // - 2 + 6 = 6.
  keys(u"left up 5 delete 6 enter");
  EXPECT_EQ(toUtf8(state().result), "6");
}

// The typed text stays for correction, and the same name is asked until an answer has a value.
TEST_F(ExprEval, FailingAnswerKeepsTheQuestion) {
  line(u"a+x");
  keys(u"2nd table enter 1 / 0 enter");
  EXPECT_EQ(state().view, CalcView::exprPrompt);
  EXPECT_EQ(toUtf8(state().errorMessage.value_or(u"")), "Division\nby 0");
  EXPECT_EQ(toUtf8(state().expr.promptEdit.text), "1/0");
  EXPECT_EQ(state().expr.promptIndex, 0);
  keys(u"clear 4 enter");
  EXPECT_EQ(state().expr.promptIndex, 1);
  EXPECT_EQ(var(u"a"), 4);
}

TEST_F(ExprEval, WithoutFreeVariablesTheResultComesAtOnce) {
  line(u"2+3");
  keys(u"2nd table enter");
  EXPECT_EQ(state().view, CalcView::main);
  EXPECT_EQ(toUtf8(state().result), "5");
  EXPECT_EQ(toUtf8(state().history.front().input), "2+3");
}

// Here the answer 0 is fine and 1/x fails, so the questions are over: the main view shows the
// error and x keeps its 0.
TEST_F(ExprEval, FailingEvaluationShowsFehlerWithoutHistory) {
  line(u"1/x");
  keys(u"2nd table enter 0 enter");
  EXPECT_EQ(state().view, CalcView::main);
  EXPECT_EQ(toUtf8(state().result), "Fehler");
  EXPECT_EQ(toUtf8(state().errorMessage.value_or(u"")), "Division\nby 0");
  EXPECT_TRUE(state().history.empty());
  EXPECT_EQ(var(u"x"), 0);
}

// The expression is read before any question, so a syntax error leaves the editor open.
TEST_F(ExprEval, ExpressionThatDoesNotReadStaysInTheEditor) {
  line(u"2*)");
  keys(u"2nd table enter");
  EXPECT_EQ(state().view, CalcView::exprEdit);
  EXPECT_TRUE(state().errorMessage);
  EXPECT_TRUE(state().history.empty());
}

TEST_F(ExprEval, EditorKeepsTheLastExpressionAndLeavesLikeTheOtherEditors) {
  struct Case {
    std::u16string_view keys;
    CalcView view;
    std::u16string_view text;
  };
  // The cursor starts at the end, so 2 gives x+12. Two steps left it stands on the plus, which 2
  // overwrites to x21; after 2nd delete it is inserted, giving x2+1.
  const Case cases[] = {
      {u"2nd table", CalcView::exprEdit, u"x+1"},
      {u"2nd table clear", CalcView::exprEdit, u""},
      {u"2nd table clear clear", CalcView::main, u""},
      {u"2nd table 2 on", CalcView::main, u"x+12"},
      {u"2nd table 2nd mode", CalcView::main, u"x+1"},
      {u"2nd table left left 2nd delete 2", CalcView::exprEdit, u"x2+1"},
      {u"2nd table left left 2", CalcView::exprEdit, u"x21"},
      {u"2nd table on 2nd table", CalcView::exprEdit, u"x+1"},
      {u"2nd table enter 2nd table", CalcView::exprEdit, u"x+1"},
  };
  for (const Case& c : cases) {
    CalculatorController calc(42);
    calc.setInputLine(u"x+1", 3);
    pressKeys(calc, c.keys);
    EXPECT_EQ(calc.state().view, c.view) << toUtf8(c.keys);
    EXPECT_EQ(toUtf8(calc.state().expr.text), toUtf8(c.text)) << toUtf8(c.keys);
  }
  // With a blank input line the last expression comes back.
  line(u"x*2");
  keys(u"2nd table on clear 2nd table");
  EXPECT_EQ(toUtf8(state().expr.text), "x*2");
  EXPECT_EQ(state().expr.cursor, 3);
}

// Going back drops the collected answers, but a keeps its 2 until it is answered anew: 3*4 = 12.
TEST_F(ExprEval, BackToTheEditorAsksAllNamesAgain) {
  line(u"a*b");
  keys(u"2nd table enter 2 enter 2nd table");
  EXPECT_EQ(state().view, CalcView::exprEdit);
  keys(u"enter");
  EXPECT_EQ(state().view, CalcView::exprPrompt);
  EXPECT_EQ(state().expr.promptIndex, 0);
  EXPECT_TRUE(state().expr.promptValues.empty());
  EXPECT_EQ(var(u"a"), 2);
  keys(u"3 enter 4 enter");
  EXPECT_EQ(toUtf8(state().result), "12");
}

}  // namespace
}  // namespace numeryx
