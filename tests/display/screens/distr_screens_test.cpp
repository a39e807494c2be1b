/*
 * Compares the rows drawn for the distribution screens (mode choice, form, result and error
 * message) with expected text. Small builders fill a CalculatorState directly, so no key presses
 * are needed to reach a screen. The rows are then checked in two ways: rowsOf gives each as a
 * string with « » around inverse parts, and marked lists the inverse cells and tells which of them
 * blink. The title is bracketed in the first form but does not appear in the second.
 */
#include "display/screens/distr_screens.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>

#include "display/screens/screen.h"
#include "state/views/distr/distr_forms.h"
#include "tests/display/screens/screen_rows_support.h"

namespace numeryx {
namespace {

// The index counts the offered modes from 0: SINGLE, LIST and, for the binomial kinds tested here,
// ALL. The Poisson case offers just the first two.
CalculatorState modeSelect(std::u16string kind, std::u16string title, int modeIndex) {
  CalculatorState state;
  state.view = CalcView::distrModeSelect;
  state.distr.kind = std::move(kind);
  state.distr.title = std::move(title);
  state.distr.modeIndex = modeIndex;
  return state;
}

CalculatorState form(std::u16string kind, std::u16string title, std::u16string mode, int fieldIndex,
                     std::u16string buffer = u"") {
  CalculatorState state;
  state.view = CalcView::distrForm;
  // Has to come before kind and mode are moved into the state, since it still reads both.
  state.distr.fields = defaultDistrFields(kind, mode);
  state.distr.kind = std::move(kind);
  state.distr.title = std::move(title);
  state.distr.mode = std::move(mode);
  state.distr.fieldIndex = fieldIndex;
  // The size is taken before the move below empties the buffer; the cursor ends up behind the last
  // typed character.
  state.distr.edit.cursor = static_cast<int>(buffer.size());
  state.distr.edit.text = std::move(buffer);
  return state;
}

// storeIndex is the cursor in the STORE row and storedIndex the entry already stored to, both
// counted from No = 0, so 2 is y and 6 is b. Row 1 selects the action line, where action 0 is
// SOLVE AGAIN and 1 is QUIT.
CalculatorState result(int storeIndex, int storedIndex, int row, int action) {
  CalculatorState state;
  state.view = CalcView::distrResult;
  state.distr.kind = u"binompdf";
  state.distr.title = u"Binomialpdf";
  state.distr.mode = u"SINGLE";
  state.distr.resultText = u"0.3125";
  state.distr.storeIndex = storeIndex;
  state.distr.storedIndex = storedIndex;
  state.distr.resultRow = row;
  state.distr.resultAction = action;
  return state;
}

// The texts of the cells that are inverse, each followed by "~" when it blinks.
std::vector<std::string> marked(const CalculatorState& state) {
  // Held in a variable because the loop walks references into it; a temporary behind std::get
  // would be gone before the first row under the rules before C++23.
  const Screen screen = buildScreen(state);
  std::vector<std::string> cells;
  for (const Row& row : std::get<RowScreen>(screen).rows) {
    for (const Cell& cell : row.cells) {
      if (cell.inverse) cells.push_back(toUtf8(cell.text) + (cell.blinks ? "~" : ""));
    }
  }
  return cells;
}

TEST(DistrScreens, ModeSelection) {
  struct Case {
    const char* name;
    CalculatorState state;
    Rows rows;
  };
  const Case cases[] = {
      {"binomial",
       modeSelect(u"binompdf", u"Binomialpdf", 1),
       {"«Binomialpdf» ↑", "x: SINGLE «LIST» ALL", "", "", "↓"}},
      {"Poisson",
       modeSelect(u"poissoncdf", u"Poissoncdf", 0),
       {"«Poissoncdf» ↑", "x: «SINGLE» LIST", "", "", "↓"}},
  };
  for (const Case& c : cases) EXPECT_EQ(rowsOf(c.state), c.rows) << c.name;
  EXPECT_EQ(marked(modeSelect(u"binomcdf", u"Binomialcdf", 2)), std::vector<std::string>{"ALL~"});
}

// A page holds three fields. With the four of normalcdf, index 3 opens the second page: the title
// gets ↑ and the last line changes from ↓ to CALC. An empty edit buffer leaves the field's value
// showing, with the cursor on its first character, hence «-» in -1E99.
TEST(DistrScreens, FormPagesFieldsAndTheirMarks) {
  struct Case {
    const char* name;
    CalculatorState state;
    Rows rows;
  };
  // Both the edit buffer and the stored value must be empty for the block to appear; with an empty
  // buffer alone the value would show.
  CalculatorState emptied = form(u"normalpdf", u"Normalpdf", u"", 1);
  emptied.distr.fields[1].value.clear();
  // Index 2 is the SAVE FOR line, which holds no value, so no field on the page is marked.
  CalculatorState caption = form(u"binompdf", u"Binomialpdf", u"ALL", 2);
  const Case cases[] = {
      {"normalcdf, first page",
       form(u"normalcdf", u"Normalcdf", u"", 0),
       {"«Normalcdf»", "LOWERbnd= «-» 1E99", "UPPERbnd=1E99", "mean=mu=0", "↓"}},
      {"normalcdf, sigma on the second page",
       form(u"normalcdf", u"Normalcdf", u"", 3),
       {"«Normalcdf» ↑", "sigma= «1»", "", "", "CALC"}},
      {"three fields have no arrows",
       form(u"invnorm", u"invNormal", u"", 2),
       {"«invNormal»", "area=1", "mean=mu=0", "sigma= «1»", "CALC"}},
      {"typed digits show instead of the value",
       form(u"normalpdf", u"Normalpdf", u"", 0, u"25"),
       {"«Normalpdf»", "x= 25", "mean=mu=0", "sigma=1", "CALC"}},
      {"an emptied field shows the block",
       emptied,
       {"«Normalpdf»", "x=0", "mean=mu= « »", "sigma=1", "CALC"}},
      {"the caption is never drawn as selected",
       caption,
       {"«Binomialpdf ALL»", "TRIALS=n=1", "p(SUCCESS)=1", "SAVE FOR 0≤x≤n", "↓"}},
      {"a list field on the second page",
       form(u"binompdf", u"Binomialpdf", u"ALL", 3),
       {"«Binomialpdf ALL» ↑", "SAVE TO: «L1» L2 L3", "", "", "CALC"}},
      {"list fields",
       form(u"poissonpdf", u"Poissonpdf", u"LIST", 0, u"7"),
       {"«Poissonpdf LIST»", "mean=mu= 7", "xLIST: «L1» L2 L3", "SAVE TO: L1 «L2» L3", "CALC"}},
  };
  for (const Case& c : cases) EXPECT_EQ(rowsOf(c.state), c.rows) << c.name;
  // The selected list field's choice blinks; the others stay.
  EXPECT_EQ(marked(form(u"binomcdf", u"Binomialcdf", u"LIST", 2)),
            (std::vector<std::string>{"L1~"}));
  // With a value field selected, its character blinks and the list choice further down stays
  // inverse without blinking.
  EXPECT_EQ(marked(form(u"binomcdf", u"Binomialcdf", u"LIST", 0)),
            (std::vector<std::string>{"1~", "L1"}));
}

// The stored entry stays inverse wherever the cursor is. Once the cursor leaves it, as on y with
// No stored, both are inverse and just y blinks. In the action line the blinking moves to the
// chosen action.
TEST(DistrScreens, ResultValueStoreAndActions) {
  struct Case {
    const char* name;
    CalculatorState state;
    Rows rows;
    std::vector<std::string> marks;
  };
  CalculatorState failed = result(0, 0, 0, 0);
  failed.distr.resultText = u"Fehler";
  failed.distr.mode.clear();
  failed.distr.title = u"invNormal";
  const Case cases[] = {
      {"first shown",
       result(0, 0, 0, 0),
       {"«Binomialpdf SINGLE»", "VALUE=0.3125", "", "STORE: «No» x y z t a b c d",
        "SOLVE AGAIN QUIT"},
       {"No"}},
      {"the cursor on y",
       result(2, 0, 0, 0),
       {"«Binomialpdf SINGLE»", "VALUE=0.3125", "", "STORE: «No» x «y» z t a b c d",
        "SOLVE AGAIN QUIT"},
       {"No", "y~"}},
      {"stored to b",
       result(6, 6, 1, 0),
       {"«Binomialpdf SINGLE»", "VALUE=0.3125", "", "STORE: No x y z t a «b» c d",
        "«SOLVE AGAIN» QUIT"},
       {"b", "SOLVE AGAIN~"}},
      {"QUIT chosen",
       result(6, 6, 1, 1),
       {"«Binomialpdf SINGLE»", "VALUE=0.3125", "", "STORE: No x y z t a «b» c d",
        "SOLVE AGAIN «QUIT»"},
       {"b", "QUIT~"}},
      {"a failure",
       failed,
       {"«invNormal»", "VALUE=Fehler", "", "STORE: «No» x y z t a b c d", "SOLVE AGAIN QUIT"},
       {"No"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rowsOf(c.state), c.rows) << c.name;
    EXPECT_EQ(marked(c.state), c.marks) << c.name;
  }
}

TEST(DistrScreens, AMessageShowsOverTheFormAndTheResult) {
  // The state is taken by value because elements of an initializer list are const and the message
  // is written into it. The text wraps at a space, with 12 characters in its first row.
  for (CalculatorState state : {form(u"binompdf", u"Binomialpdf", u"ALL", 0), result(0, 0, 0, 0)}) {
    state.errorMessage = u"n muss 0..49 sein";
    EXPECT_EQ(rowsOf(state), (Rows{"«Error»", "n muss 0..49", "sein", ""}));
  }
}

}  // namespace
}  // namespace numeryx
