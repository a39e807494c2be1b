/*
 * Covers an operation that can be stored and replayed: 2nd * opens an editor for its text, enter
 * or down stores it, and 2nd ) runs it on the typed line or, if that is empty, on the last answer.
 * The editor tests read opEdit and storedOp after a key sequence. The run tests plant the
 * operation through OpKeyTest instead, so they do not depend on the editor. Each run leaves its
 * answer in ans for the next, and opCount numbers the runs of such a chain.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/utf8.h"
#include "state/views/op/op_editor.h"
#include "tests/state/controller/controller_test_support.h"
#include "tests/state/views/menu/menu_test_support.h"

namespace numeryx {
namespace {

// The cursor counts UTF-16 units and not key presses: the four functions in one row advance it by
// 4 + 6 + 4 + 6 = 20. Left stops at 0, delete removes the character before the cursor, and 2nd
// delete switches from overwriting to inserting.
TEST(OpEditor, KeysWriteTheOperation) {
  struct Case {
    std::u16string_view keys;
    std::u16string_view text;
    int cursor;
  };
  const Case cases[] = {
      {u"2nd * + 2", u"+2", 2},
      {u"2nd * * 1 . 0 5", u"*1.05", 5},
      {u"2nd * * frac 1 down 2 right", u"*frac(1,2)", 10},
      {u"2nd * * 3 square", u"*3^2\u2060", 5},
      {u"2nd * sin 2nd sin cos 2nd tan", u"sin(sin⁻¹(cos(tan⁻¹(", 20},
      {u"2nd * varcycle percent EE 2nd 1 2nd .", u"x%EA,", 5},
      {u"2nd * 1 2 3 left left 9", u"193", 2},  // overwrite, as on the main line
      {u"2nd * 2nd delete 1 2 3 left left 9", u"1923", 2},
      {u"2nd * 1 2 left left left right delete", u"2", 0},
      {u"2nd * 1 2 delete delete delete", u"", 0},
  };
  for (const Case& c : cases) {
    const CalculatorState state = stateAfter(c.keys);
    EXPECT_EQ(state.view, CalcView::setOpEdit) << toUtf8(c.keys);
    EXPECT_EQ(state.opEdit.text, c.text) << toUtf8(c.keys);
    EXPECT_EQ(state.opEdit.cursor, c.cursor) << toUtf8(c.keys);
  }
}

// Because the length is tested first, a piece may run past the limit: at 43 characters sin( is
// still added and makes 47, while at 44 it is refused whole.
TEST(OpEditor, TheLimitIsCheckedBeforeAPieceIsAdded) {
  const std::u16string ones43(43, u'1');
  for (const auto& [length, expected] :
       {std::pair{43, ones43 + u"sin("}, std::pair{44, ones43 + u"1"}}) {
    std::u16string keys = u"2nd *";
    for (int i = 0; i < length; ++i) keys += u" 1";
    keys += u" sin";
    const CalculatorState state = stateAfter(keys);
    EXPECT_EQ(state.opEdit.text, expected) << length;
    // Refused where the line is full, with the reason on the screen.
    EXPECT_EQ(state.errorMessage.has_value(), length == 44) << length;
  }
}

// The first enter stores and stays with saved set, and the second leaves. Keys that leave drop
// what was typed since the last store, and saved is false again once the editor has closed.
TEST(OpEditor, StoringConfirmingAndLeaving) {
  struct Case {
    std::u16string_view keys;
    CalcView view;
    std::u16string_view storedOp;
    bool saved = false;
  };
  const Case cases[] = {
      {u"2nd * + 2 enter", CalcView::setOpEdit, u"+2", true},
      {u"2nd * + 2 down", CalcView::setOpEdit, u"+2", true},
      {u"2nd * + 2 enter 5", CalcView::setOpEdit, u"+2", true},
      {u"2nd * + 2 enter enter", CalcView::main, u"+2"},
      {u"2nd * + 2 enter quit", CalcView::main, u"+2"},
      {u"2nd * + 2 enter 2nd mode", CalcView::main, u"+2"},
      {u"2nd * + 2 enter enter 2nd * * 3 quit", CalcView::main, u"+2"},  // edits dropped
      {u"2nd * + 2 enter enter 2nd * * 3 on", CalcView::main, u"+2"},
      {u"2nd * + 2 enter enter 2nd * clear quit", CalcView::main, u""},  // clear forgets at once
      {u"2nd * + 2 enter enter 2nd * clear enter", CalcView::setOpEdit, u"", true},
  };
  for (const Case& c : cases) {
    const CalculatorState state = stateAfter(c.keys);
    EXPECT_EQ(state.view, c.view) << toUtf8(c.keys);
    EXPECT_EQ(state.storedOp, c.storedOp) << toUtf8(c.keys);
    EXPECT_EQ(state.opEdit.saved, c.saved) << toUtf8(c.keys);
  }
}

// The cursor starts behind the stored text, so typing continues it. saved starts false although
// the first visit had set it.
TEST(OpEditor, OpensWithTheStoredOperation) {
  const CalculatorState state = stateAfter(u"2nd * * 3 enter enter 2nd *");
  EXPECT_EQ(state.opEdit.text, u"*3");
  EXPECT_EQ(state.opEdit.cursor, 2);
  EXPECT_FALSE(state.opEdit.saved);
}

class OpKeyTest : public ControllerTest {
 protected:
  // Goes through a copy of the lasting state, so variables, modes and the other stored fields are
  // put back unchanged.
  void storeOp(std::u16string_view op) {
    LastingState lasting = controller.lasting();
    lasting.storedOp = op;
    controller.restoreLasting(std::move(lasting));
  }
};

// The first run works on the typed 5 and the later ones on ans: 7, 9, 11. The newest entry is at
// index 0, and its third value is the run's number. Calculating an ordinary line ends the chain
// and returns opCount to 0.
TEST_F(OpKeyTest, RunsNumberEachResult) {
  storeOp(u"+2");
  keys(u"5 2nd ) 2nd ) 2nd )");
  ASSERT_EQ(state().history.size(), 3U);
  EXPECT_EQ(state().history[0], (HistoryEntry{u"9+2", u"11", 3, Complex{11, 0}}));
  EXPECT_EQ(state().history[1], (HistoryEntry{u"7+2", u"9", 2, Complex{9, 0}}));
  EXPECT_EQ(state().history[2], (HistoryEntry{u"5+2", u"7", 1, Complex{7, 0}}));
  EXPECT_EQ(var(u"ans"), 11);
  EXPECT_EQ(state().input, u"");
  keys(u"1 enter");
  EXPECT_EQ(state().opCount, 0);
}

// The shown result has fewer digits than ans: the run must not lose them, and the history line
// recalls to the value computed.
TEST_F(OpKeyTest, AnEmptyLineRunsOnTheFullValueOfAns) {
  struct Case {
    int fixDigits;
    std::u16string_view input;
  };
  for (const Case& c : {Case{-1, u"0.3333333333333333*3"}, Case{2, u"0.3333333333333333*3"}}) {
    ModeSettings modes;
    modes.fixDigits = c.fixDigits;
    controller.restoreModes(modes);
    storeOp(u"*3");
    keys(u"1 / 3 enter 2nd )");
    // With two decimals the screen shows 0.33, and running on that text would give 0.99.
    EXPECT_EQ(var(u"ans"), 1) << c.fixDigits;
    EXPECT_EQ(state().history.front().input, c.input);
  }
}

// A stored text without an operator is simply appended, so 12 and 5 become 125 and are not
// multiplied.
TEST_F(OpKeyTest, AnOperationContinuingTheNumberReadsTheShownResult) {
  storeOp(u"5");
  keys(u"1 2 enter 2nd )");
  EXPECT_EQ(var(u"ans"), 125);
  EXPECT_EQ(state().history.front().input, u"125");
}

TEST_F(OpKeyTest, NothingToRunOnOrAFailure) {
  keys(u"5 2nd )");
  EXPECT_EQ(state().input, u"5");  // no stored operation
  EXPECT_TRUE(state().history.empty());

  storeOp(u"*2");
  keys(u"clear 2nd )");  // empty line, no result
  EXPECT_TRUE(state().history.empty());

  // A division by zero leaves no answer to run on, whether its error has been cleared away or is
  // still showing.
  keys(u"1 / 0 enter clear clear 2nd )");  // the last result failed
  keys(u"1 / 0 enter 2nd )");
  EXPECT_EQ(state().history.size(), 0U);

  // Here the operation itself fails. The run is neither counted nor recorded, so the history holds
  // just the 3.
  storeOp(u"+1/0");
  keys(u"clear clear 3 enter 2nd )");
  EXPECT_EQ(state().errorMessage, u"Division\nby 0");
  EXPECT_EQ(state().opCount, 0);
  EXPECT_EQ(state().history.size(), 1U);
  // A failed run gives back the line as typed, without the operation attached.
  keys(u"4 2nd )");
  EXPECT_EQ(state().input, u"4");
}

}  // namespace
}  // namespace numeryx
