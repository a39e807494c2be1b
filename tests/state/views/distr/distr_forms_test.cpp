/*
 * Walks the distribution dialogs from the DISTR page of the menu through the choice of mode and
 * the form to the result. fromMenu opens an item and presses further keys; form builds on it and
 * writes the field values straight into the state, and "down enter" then goes to the last field
 * and calculates. A single value ends on the result page, where a failure shows as Fehler. LIST
 * and ALL write a data list and open the data editor, or stay on the form with a message when they
 * fail.
 */
#include "state/views/distr/distr_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/stats/distributions.h"
#include "engine/utf8.h"
#include "state/views/distr/distr_calc.h"
#include "tests/state/views/stat/stat_test_support.h"

namespace numeryx {
namespace {

// "label=value" for each field, joined by "; " (a list field with ":" and a read-only line
// with its caption alone), so that a whole form reads as one line.
std::string formText(const DistrState& distr) {
  // Normalpdf with its defaults reads "x=0; mean=mu=0; sigma=1", where the first = in "mean=mu=0"
  // belongs to the label. A state without fields, as on the page for the mode, gives an empty
  // text.
  std::u16string text;
  for (const DistrField& field : distr.fields) {
    if (!text.empty()) text += u"; ";
    if (field.readOnly) {
      text += field.value;
    } else {
      text += field.label + (field.type == DistrFieldType::list ? u":" : u"=") + field.value;
    }
  }
  return toUtf8(text);
}

// The DISTR page's item `item` (1-based) from the main view, then `keys`.
CalculatorState fromMenu(std::u16string_view item, std::u16string_view keys = u"",
                         CalculatorState start = {}) {
  std::u16string all = u"2nd data right ";
  // The item may bring keys of its own, since the parts are simply joined: "4 right enter" opens
  // item 4 and passes the choice of mode before `keys` are pressed. The blank added after it keeps
  // the last of them apart from the first of `keys`.
  all += item;
  all += u" ";
  all += keys;
  return pressFrom(std::move(start), all);
}

// The form of DISTR item `item` in the mode chosen by `modeKeys`, its fields set to `values`
// in order (an empty text keeps the default).
CalculatorState form(std::u16string_view item, std::u16string_view modeKeys,
                     std::vector<std::u16string> values, CalculatorState start = {}) {
  // values[i] belongs to fields[i], so there must not be more values than fields. The read-only
  // caption of an ALL form takes a place too: {"0", ".3", "", "L3"} skips it with the empty text
  // and sets SAVE TO.
  CalculatorState state = fromMenu(item, modeKeys, std::move(start));
  for (std::size_t i = 0; i < values.size(); ++i) {
    // This goes past the key handling and evaluates nothing, so ".5" stands in the field as
    // written.
    if (!values[i].empty()) state.distr.fields[i].value = values[i];
  }
  return state;
}

// Items 4 to 7 stop at the choice of mode and have no fields yet; the others open their form at
// once with its defaults. The mode is empty in both cases, because a form without a choice has
// none.
TEST(DistrMenu, ItemsOpenTheirFormOrTheChoiceOfMode) {
  struct Case {
    std::u16string_view item;
    CalcView view;
    // Kind and title are checked apart, since neither follows from the other: item 3 is "invnorm"
    // but titled "invNormal".
    const char* kind;
    const char* title;
    const char* fields;
  };
  const Case cases[] = {
      {u"1", CalcView::distrForm, "normalpdf", "Normalpdf", "x=0; mean=mu=0; sigma=1"},
      {u"2", CalcView::distrForm, "normalcdf", "Normalcdf",
       "LOWERbnd=-1E99; UPPERbnd=1E99; mean=mu=0; sigma=1"},
      {u"3", CalcView::distrForm, "invnorm", "invNormal", "area=1; mean=mu=0; sigma=1"},
      {u"4", CalcView::distrModeSelect, "binompdf", "Binomialpdf", ""},
      {u"5", CalcView::distrModeSelect, "binomcdf", "Binomialcdf", ""},
      {u"6", CalcView::distrModeSelect, "poissonpdf", "Poissonpdf", ""},
      {u"7", CalcView::distrModeSelect, "poissoncdf", "Poissoncdf", ""},
      {u"8", CalcView::distrForm, "invbinom", "invBinomial", "area=1; TRIALS=n=1; p(SUCCESS)=1"},
  };
  for (const Case& c : cases) {
    const CalculatorState state = fromMenu(c.item);
    EXPECT_EQ(state.view, c.view) << c.kind;
    EXPECT_EQ(toUtf8(state.distr.kind), c.kind);
    EXPECT_EQ(toUtf8(state.distr.title), c.title);
    EXPECT_EQ(toUtf8(state.distr.mode), "") << c.kind;
    EXPECT_EQ(formText(state.distr), c.fields) << c.kind;
  }
}

// Item 4 has three modes and item 6 has two, so left from mode 0 gives 2 in the one and 1 in the
// other. Enter and down both confirm. The arrows move only the index; the mode gets its name when
// the form opens.
TEST(DistrModeSelect, ModesWrapAndChooseTheForm) {
  struct Case {
    std::u16string_view item;
    std::u16string_view keys;
    CalcView view;
    // Leaving the page does not reset it: "right clear" ends on the main view with index 1.
    int modeIndex;
    const char* mode;
    const char* fields;
  };
  // LIST reads L1 and writes L2 by default, so the x values survive. ALL needs no list of x values
  // and writes L1. The cumulative SINGLE forms have a LOWERbnd in front of x, which the others
  // lack.
  const Case cases[] = {
      {u"4", u"right right right", CalcView::distrModeSelect, 0, "", ""},
      {u"4", u"left", CalcView::distrModeSelect, 2, "", ""},
      {u"6", u"left", CalcView::distrModeSelect, 1, "", ""},
      {u"6", u"right right", CalcView::distrModeSelect, 0, "", ""},
      {u"4", u"enter", CalcView::distrForm, 0, "SINGLE", "TRIALS=n=1; p(SUCCESS)=1; x=0"},
      {u"5", u"right down", CalcView::distrForm, 1, "LIST",
       "TRIALS=n=1; p(SUCCESS)=1; xLIST:L1; SAVE TO:L2"},
      {u"4", u"left enter", CalcView::distrForm, 2, "ALL",
       "TRIALS=n=1; p(SUCCESS)=1; SAVE FOR 0≤x≤n; SAVE TO:L1"},
      {u"7", u"down", CalcView::distrForm, 0, "SINGLE", "mean=mu=1; LOWERbnd=0; x=0"},
      {u"5", u"enter", CalcView::distrForm, 0, "SINGLE",
       "TRIALS=n=1; p(SUCCESS)=1; LOWERbnd=0; x=0"},
      {u"6", u"left enter", CalcView::distrForm, 1, "LIST", "mean=mu=1; xLIST:L1; SAVE TO:L2"},
      {u"4", u"right clear", CalcView::main, 1, "", ""},
      {u"4", u"on", CalcView::main, 0, "", ""},
      {u"4", u"2nd mode", CalcView::main, 0, "", ""},
      {u"4", u"2nd data", CalcView::menu, 0, "", ""},
      {u"4", u"2nd right", CalcView::distrModeSelect, 1, "", ""},  // 2nd leaves the arrows be
      {u"4", u"5 up", CalcView::distrModeSelect, 0, "", ""},
  };
  for (const Case& c : cases) {
    const CalculatorState state = fromMenu(c.item, c.keys);
    const std::string name = toUtf8(c.item) + " " + toUtf8(c.keys);
    EXPECT_EQ(state.view, c.view) << name;
    EXPECT_EQ(state.distr.modeIndex, c.modeIndex) << name;
    EXPECT_EQ(toUtf8(state.distr.mode), c.mode) << name;
    EXPECT_EQ(formText(state.distr), c.fields) << name;
    // No case ends on 2nd itself, so the key after it must have used up the shift in all of them.
    EXPECT_FALSE(state.shift) << name;
  }
}

// "up" and "down" move a page of three fields and never stop on the read-only caption.
TEST(DistrForm, FieldsStepByThreeAndSkipTheCaption) {
  // The step of three stops at the ends: down from field 0 gives 3 in the four fields of item 2
  // but 2 in the three fields of item 1, and up from field 2 gives 0. The caption of an ALL form
  // is field 2, so enter goes from 1 straight to 3.
  struct Case {
    std::u16string_view item;
    std::u16string_view keys;
    int fieldIndex;
  };
  const Case cases[] = {
      {u"2", u"down", 3},
      {u"2", u"down down", 3},
      {u"2", u"enter enter up", 0},
      {u"2", u"down up", 0},
      {u"2", u"enter down", 3},
      {u"1", u"down", 2},
      {u"1", u"enter enter", 2},
      {u"4 left enter", u"enter enter", 3},  // ALL: the caption is passed over
      {u"4 left enter", u"down", 3},
      {u"4 left enter", u"enter down up", 0},
      {u"4 right enter", u"enter enter enter", 3},
  };
  for (const Case& c : cases) {
    const CalculatorState state = fromMenu(c.item, c.keys);
    EXPECT_EQ(state.view, CalcView::distrForm) << toUtf8(c.item) << " " << toUtf8(c.keys);
    EXPECT_EQ(state.distr.fieldIndex, c.fieldIndex) << toUtf8(c.item) << " " << toUtf8(c.keys);
  }
}

// What is typed stays apart from the field's value until enter or an arrow up or down confirms it.
// After "2 5" the text is 25 and the value still 0. The many endings in "enter up" confirm the
// text and come back to the first field, where the line is empty again.
TEST(DistrForm, TypingDeletingAndSigns) {
  struct Case {
    std::u16string_view keys;
    const char* buffer;
    const char* value;  // of the first field, "x" of Normalpdf (default "0")
    // Quitting with on or 2nd mode neither confirms nor wipes the text: "4 on" leaves 4 on the
    // line and 0 in the field.
    CalcView view = CalcView::distrForm;
  };
  // The long expression is 200 - 19.6 = 180.4. Clear works in steps: it drops the typed text, then
  // the value, then leaves the form. Delete takes the last typed character, and with nothing typed
  // it takes the whole value. A confirmed lone minus changes the text of the value, so 0 becomes
  // -0 and a second one brings 0 back.
  const Case cases[] = {
      {u"2 5", "25", "0"},
      {u"2 . 5 enter up", "", "2.5"},
      {u"1 EE 3 down", "", "1000"},
      {u"2 0 0 - 1 . 9 6 * 1 0 enter up", "", "180.4"},  // a whole expression, evaluated
      {u"1 EE neg 3 enter up", "", "0.001"},
      {u"frac 1 down 3 enter up", "", "0.3333333333333333"},  // its value whole
      {u"1 / enter", "1/", "0"},                              // no value: the text stays
      {u"1 2 delete", "1", "0"},
      {u"delete", "", ""},
      {u"delete delete 7", "7", ""},
      {u"1 left 2", "2", "0"},  // the arrows move in what is typed, overwriting as on the line
      {u"1 right", "1", "0"},
      {u"3 clear", "", "0"},
      {u"clear", "", ""},
      {u"clear clear", "", "", CalcView::main},
      {u"neg", "-", "0"},
      {u"neg 2", "-2", "0"},        // a negative number typed over the value, not its sign flipped
      {u"neg enter up", "", "-0"},  // (-) confirmed alone changes the value's sign
      {u"neg enter up neg enter up", "", "0"},
      {u"neg neg", "--", "0"},
      {u"delete neg", "-", ""},
      {u"delete neg 4 enter up", "", "-4"},
      {u"2nd neg", "ans", "0"},
      {u"4 sto", "4", "0"},  // refused on the error screen
      {u"4 2nd mode", "4", "0", CalcView::main},
      {u"4 on", "4", "0", CalcView::main},
  };
  for (const Case& c : cases) {
    const CalculatorState state = fromMenu(u"1", c.keys);
    EXPECT_EQ(state.view, c.view) << toUtf8(c.keys);
    EXPECT_EQ(toUtf8(state.distr.edit.text), c.buffer) << toUtf8(c.keys);
    EXPECT_EQ(toUtf8(state.distr.fields[0].value), c.value) << toUtf8(c.keys);
  }
}

// The choices run L1, L2, L3 and wrap. SAVE TO starts at L2, so one right gives L3 and two give
// L1. After delete or clear the choice is empty, and either arrow starts again at L1.
TEST(DistrForm, ListFieldsCycleAndIgnoreTyping) {
  struct Case {
    std::u16string_view keys;
    const char* fields;
  };
  // Binomialpdf LIST: TRIALS=n, p(SUCCESS), xLIST, SAVE TO.
  const Case cases[] = {
      {u"down right", "xLIST:L1; SAVE TO:L3"},        {u"down right right", "xLIST:L1; SAVE TO:L1"},
      {u"down left", "xLIST:L1; SAVE TO:L1"},         {u"down left left", "xLIST:L1; SAVE TO:L3"},
      {u"enter enter left", "xLIST:L3; SAVE TO:L2"},  {u"down delete", "xLIST:L1; SAVE TO:"},
      {u"down delete right", "xLIST:L1; SAVE TO:L1"}, {u"down clear left", "xLIST:L1; SAVE TO:L1"},
      {u"down 5 up", "xLIST:L1; SAVE TO:L2"},
  };
  for (const Case& c : cases) {
    const CalculatorState state = fromMenu(u"4 right enter", c.keys);
    const std::string fields = formText(state.distr);
    // Compares the two list fields and cuts off the number fields before them. Without an xLIST
    // label, find gives npos and substr throws, which fails the test too.
    EXPECT_EQ(fields.substr(fields.find("xLIST")), c.fields) << toUtf8(c.keys);
  }
}

// The text has just enough digits to give the same double again, hence the long form of 0.1 + 0.2.
// Whole numbers get ".0" as long as they are written out: 1e20 still is, 1e21 has an exponent and
// no point. Minus zero loses its sign.
TEST(DistrCalc, ArgumentsAreShortestTextsWithAPointOnWholeNumbers) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {{5, "5.0"},      {0.5, "0.5"},
                        {-0.0, "0.0"},   {-1e99, "-1e+99"},
                        {1e21, "1e+21"}, {1e20, "100000000000000000000.0"},
                        {1e-7, "1e-7"},  {0.1 + 0.2, "0.30000000000000004"}};
  for (const Case& c : cases) EXPECT_EQ(toUtf8(distrArgumentText(c.value)), c.text) << c.value;
}

// Covers the items without modes and the SINGLE mode of the others. The binomial values can be
// checked by hand: with n = 5 and p = .5, x = 2 gives 10/32 = 0.3125, and 0 to 2 gives (1 + 5 +
// 10)/32 = 0.5.
TEST(DistrCalc, SingleValuesAndTheirFailures) {
  struct Case {
    const char* name;
    std::u16string_view item;
    std::u16string_view modeKeys;
    std::vector<std::u16string> values;
    // The shown text, with at most ten significant digits: 0.05409902945 has ten, 0.3125 needs
    // fewer.
    const char* result;
    // Left out, the wording of a message is not compared; whether there is one is still checked
    // for each case.
    std::optional<std::u16string> error = std::nullopt;
  };
  // Both bounds count: 8 to 12 of 20 adds five terms. With a billion trials and p = .5 the sum up
  // to the middle is one half plus half of the middle term, about 0.0000126, so an answer of plain
  // 0.5 would fail.
  const Case cases[] = {
      {"Normalpdf defaults", u"1", u"", {}, "0.3989422804"},
      {"Normalcdf defaults over ±1E99", u"2", u"", {}, "1"},
      {"Normalcdf of a unit interval", u"2", u"", {u"-1", u"1"}, "0.6826894921"},
      {"invNormal with area 1", u"3", u"", {}, "Fehler", u"invNorm: p in (0,1)"},
      {"invNormal of 0.975", u"3", u"", {u".975"}, "1.959963985"},
      {"Binomialpdf", u"4", u"enter", {u"5", u".5", u"2"}, "0.3125"},
      {"Binomialcdf", u"5", u"enter", {u"5", u".5", u"", u"2"}, "0.5"},
      {"Binomialcdf between bounds", u"5", u"enter", {u"20", u".5", u"8", u"12"}, "0.7368240356"},
      {"Binomialcdf with a billion trials",
       u"5",
       u"enter",
       {u"1E9", u".5", u"", u"5E8"},
       "0.5000126157"},
      {"Binomialcdf with swapped bounds",
       u"5",
       u"enter",
       {u"20", u".5", u"12", u"8"},
       "Fehler",
       u"a <= b erforderlich"},
      {"Binomialcdf with a broken bound",
       u"5",
       u"enter",
       {u"20", u".5", u"2.5", u"8"},
       "Fehler",
       u"a, b ganzzahlig erforderlich"},
      {"Poissonpdf", u"6", u"enter", {u"3", u"2"}, "0.2240418077"},
      {"Poissoncdf", u"7", u"enter", {u"3", u"", u"2"}, "0.4231900811"},
      {"Poissoncdf between bounds", u"7", u"enter", {u"2", u"1", u"3"}, "0.7217881773"},
      {"invBinomial", u"8", u"", {u".95", u"100", u".2"}, "27"},
      {"invBinomial with area beyond 1",
       u"8",
       u"",
       {u"1.5", u"100", u".2"},
       "Fehler",
       u"invBinom: alpha in [0,1]"},
      {"an expression with π", u"1", u"", {u"π/4"}, "0.2930641738"},
      {"a variable and an exponent", u"1", u"", {u"x", u"1E-3"}, "0.05409902945"},
      {"a blank field counts as 0", u"1", u"", {u" "}, "0.3989422804"},
      {"sigma 0", u"1", u"", {u"", u"", u"0"}, "Fehler", u"sigma > 0 erforderlich"},
      {"p beyond 1", u"4", u"enter", {u"5", u"1.5", u"2"}, "Fehler", u"p in [0,1] erforderlich"},
      {"a field that does not evaluate", u"1", u"", {u"1E"}, "Fehler"},
  };
  for (const Case& c : cases) {
    CalculatorState start = form(c.item, c.modeKeys, c.values);
    // Read only by the case with the text "x" in its first field, which gives the density at 2
    // with mean 0.001. The field label x has nothing to do with this variable.
    start.vars.set(u"x", 2);
    // No form here has more than four fields, so one down reaches the last of them, where enter
    // calculates instead of moving on.
    const CalculatorState state = pressFrom(std::move(start), u"down enter");
    EXPECT_EQ(state.view, CalcView::distrResult) << c.name;
    EXPECT_EQ(toUtf8(state.distr.resultText), c.result) << c.name;
    if (c.error) {
      EXPECT_EQ(state.errorMessage, c.error) << c.name;
    }
    // Message and Fehler go together: either one without the other fails the case.
    EXPECT_EQ(state.errorMessage.has_value(), std::string(c.result) == "Fehler") << c.name;
  }
}

// LIST takes the x values in order and writes one result for each; ALL writes n + 1 results for x
// = 0 to n. With n = 3 and p = .5 these are 1/8, 3/8, 3/8 and 1/8. Source and target may be the
// same list: {0, 1, 2} in L1 becomes {.25, .75, 1}.
TEST(DistrCalc, ListAndAllFillTheListAndOpenTheEditor) {
  struct Case {
    const char* name;
    std::u16string_view item;
    std::u16string_view modeKeys;
    std::vector<std::u16string> values;
    DataLists lists;
    // Index of the written list, from 0: SAVE TO:L2 is target 1. The editor has to open on this
    // list.
    int target;
    std::vector<double> written;
  };
  // L1 has the x values, L2 an old value that the results must replace and not follow, and L3 is
  // an empty source.
  const DataLists someX = {{{0, 1, 2}, {9}, {}}};
  const Case cases[] = {
      {"Binomialpdf LIST into L2", u"4", u"right enter", {u"2", u".5"}, someX, 1, {.25, .5, .25}},
      {"Binomialcdf LIST over its own list",
       u"5",
       u"right enter",
       {u"2", u".5", u"", u"L1"},
       someX,
       0,
       {.25, .75, 1}},
      {"Poissonpdf LIST of an empty list empties the target",
       u"6",
       u"right enter",
       {u"3", u"L3"},
       someX,
       1,
       {}},
      {"Binomialpdf ALL with n = 3",
       u"4",
       u"left enter",
       {u"3", u".5"},
       {},
       0,
       {.125, .375, .375, .125}},
      {"Binomialcdf ALL with n = 0 into L3",
       u"5",
       u"left enter",
       {u"0", u".3", u"", u"L3"},
       someX,
       2,
       {1}},
  };
  for (const Case& c : cases) {
    CalculatorState start;
    start.dataLists = c.lists;
    const CalculatorState state =
        pressFrom(form(c.item, c.modeKeys, c.values, start), u"down enter");
    EXPECT_EQ(state.view, CalcView::dataEditor) << c.name;
    EXPECT_FALSE(state.errorMessage) << c.name;
    EXPECT_EQ(state.dataEditor.list, c.target) << c.name;
    EXPECT_EQ(state.dataEditor.row, 0) << c.name;
    const std::vector<double>& list = state.dataLists[static_cast<std::size_t>(c.target)];
    // Must end the test on a wrong length, because the loop below uses the length of one list to
    // index the other.
    ASSERT_EQ(list.size(), c.written.size()) << c.name;
    // The tolerance leaves room for rounding in the last bits, which an exact comparison would
    // not.
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_NEAR(list[i], c.written[i], 1e-15);
    // After an empty result the cursor stands on the empty row, where there is no value to load.
    EXPECT_EQ(state.dataEditor.bufferLoaded, !c.written.empty()) << c.name;
  }
  // 49 is the largest n that ALL takes, and x = 0 to 49 makes 50 values. The limit of 42 for typed
  // values does not apply to this write.
  const CalculatorState all = pressFrom(form(u"4", u"left enter", {u"49", u".5"}), u"down enter");
  EXPECT_EQ(all.dataLists[0].size(), 50u);
}

// Unlike a single value, a failing LIST or ALL has no result page: the form stays open for a
// correction. The lists are compared whole, so not even a part of the results may have been
// written.
TEST(DistrCalc, FailingListsAndAllStayOnTheFormAndKeepTheLists) {
  struct Case {
    const char* name;
    std::u16string_view item;
    std::u16string_view modeKeys;
    std::vector<std::u16string> values;
    std::u16string_view error;
  };
  // ALL wants a whole n from 0 to 49, and 50, 2.5 and -1 get the same message. The checks of p and
  // of the mean hold here as for single values.
  const Case cases[] = {
      {"xLIST deleted", u"4", u"right enter", {u"", u"", u""}, u"Listenwahl ungueltig"},
      {"SAVE TO deleted", u"6", u"right enter", {u"", u"L1", u""}, u"Listenwahl ungueltig"},
      {"ALL into no list", u"4", u"left enter", {u"3", u".5", u"", u""}, u"Listenwahl ungueltig"},
      {"ALL with n = 50", u"5", u"left enter", {u"50", u".5"}, u"n muss 0..49 sein"},
      {"ALL with n = 2.5", u"5", u"left enter", {u"2.5", u".5"}, u"n muss 0..49 sein"},
      {"ALL with n = -1", u"4", u"left enter", {u"-1", u".5"}, u"n muss 0..49 sein"},
      {"LIST with p beyond 1", u"4", u"right enter", {u"2", u"2"}, u"p in [0,1] erforderlich"},
      {"ALL with p beyond 1", u"4", u"left enter", {u"2", u"2"}, u"p in [0,1] erforderlich"},
      {"LIST with a mean below 0", u"7", u"right enter", {u"-1"}, u"mu >= 0 erforderlich"},
  };
  for (const Case& c : cases) {
    CalculatorState start;
    // None of the lists is empty, so emptying any of them by mistake would show as well.
    start.dataLists = {{{1, 2}, {3}, {4}}};
    CalculatorState filled = form(c.item, c.modeKeys, c.values, start);
    // An empty text keeps a default above; a list field named "" here means deleted.
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      // Number fields keep their default: in the first case TRIALS and p stay 1 and just xLIST is
      // cleared. SAVE TO has no entry in that case and stays L2.
      if (filled.distr.fields[i].type == DistrFieldType::list && c.values[i].empty()) {
        filled.distr.fields[i].value.clear();
      }
    }
    const CalculatorState state = pressFrom(std::move(filled), u"down enter");
    EXPECT_EQ(state.view, CalcView::distrForm) << c.name;
    EXPECT_EQ(state.errorMessage, c.error) << c.name;
    EXPECT_EQ(state.dataLists, start.dataLists) << c.name;
  }
}

// Reaches the refusal by keys alone: down goes to SAVE TO, delete empties it and enter calculates
// from there.
TEST(DistrCalc, DeletingAListChoiceByKeysIsRefused) {
  const CalculatorState state = fromMenu(u"4 right enter", u"down delete enter");
  EXPECT_EQ(state.view, CalcView::distrForm);
  EXPECT_EQ(state.errorMessage, u"Listenwahl ungueltig");
}

TEST(DistrCalc, ANewFormForgetsTheModeOfTheLastOne) {
  // L1 is empty here, which still counts as a success: an empty list is written and the editor
  // opens. The state now carries the mode LIST.
  const CalculatorState list = fromMenu(u"4 right enter", u"down enter");
  ASSERT_EQ(list.view, CalcView::dataEditor);
  // Normalpdf has no choice of mode that could overwrite the old one, so opening its form has to
  // empty it. The three enters pass its three fields, and the last one must give a single value.
  const CalculatorState state = pressFrom(list, u"2nd data right 1 enter enter enter");
  EXPECT_EQ(toUtf8(state.distr.title), "Normalpdf");
  EXPECT_EQ(toUtf8(state.distr.mode), "");
  EXPECT_EQ(state.view, CalcView::distrResult);
  EXPECT_EQ(toUtf8(state.distr.resultText), "0.3989422804");
}

// The page has two rows. In row 0 the arrows choose where to store, and enter stores and goes down
// to row 1. There the choice is between solving again (0) and quitting (1), and enter carries it
// out.
TEST(DistrResult, StoreSolveAgainAndQuit) {
  struct Case {
    const char* name;
    std::u16string_view keys;
    CalcView view;
    // storeIndex is the choice under the cursor and storedIndex the one confirmed with enter:
    // after left alone they are 8 and 0. Index 0 is No, 1 is x and 2 is y.
    int storeIndex, storedIndex, resultRow, resultAction;
    // Compared in each case, so the ones that must not store to y prove it by the 0 they find.
    double y = 0;
  };
  // Binomialpdf 5, 0.5, 2 = 0.3125, shown with two decimals as 0.31.
  const Case cases[] = {
      {"first shown", u"", CalcView::distrResult, 0, 0, 0, 0},
      {"store to y keeps the value, not its shown digits", u"right right enter",
       CalcView::distrResult, 2, 2, 1, 0, 0.3125},
      {"the options wrap", u"left", CalcView::distrResult, 8, 0, 0, 0},
      {"No stores nothing", u"enter", CalcView::distrResult, 0, 0, 1, 0},
      {"rows stay within two", u"down down up up up", CalcView::distrResult, 0, 0, 0, 0},
      {"the actions toggle", u"down right", CalcView::distrResult, 0, 0, 1, 1},
      {"the actions toggle back", u"down left left", CalcView::distrResult, 0, 0, 1, 0},
      {"quit", u"down right enter", CalcView::main, 0, 0, 1, 1},
      {"solve again", u"down enter", CalcView::distrForm, 0, 0, 1, 0},
      {"clear", u"clear", CalcView::main, 0, 0, 0, 0},
      {"2nd data", u"2nd data", CalcView::menu, 0, 0, 0, 0},
      {"2nd mode", u"2nd mode", CalcView::main, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    CalculatorState start = form(u"4", u"enter", {u"5", u".5", u"2"});
    // Has to be set before the calculation, which forms the shown text.
    start.modes.fixDigits = 2;
    const CalculatorState shown = pressFrom(std::move(start), u"down enter");
    // Makes sure that the shown text is rounded; otherwise finding 0.3125 in y would not prove
    // which of the two was stored.
    ASSERT_EQ(toUtf8(shown.distr.resultText), "0.31");
    const CalculatorState state = pressFrom(shown, c.keys);
    EXPECT_EQ(state.view, c.view) << c.name;
    EXPECT_EQ(state.distr.storeIndex, c.storeIndex) << c.name;
    EXPECT_EQ(state.distr.storedIndex, c.storedIndex) << c.name;
    EXPECT_EQ(state.distr.resultRow, c.resultRow) << c.name;
    EXPECT_EQ(state.distr.resultAction, c.resultAction) << c.name;
    EXPECT_EQ(state.vars.find(u"y"), c.y) << c.name;
  }
}

TEST(DistrResult, SolveAgainKeepsTheValuesAndAFailureStoresNothing) {
  const CalculatorState again =
      pressFrom(form(u"4", u"enter", {u"5", u".5", u"2"}), u"down enter down enter");
  // The fields come back as entered, ".5" and not "0.5", with the cursor on the first one.
  EXPECT_EQ(formText(again.distr), "TRIALS=n=5; p(SUCCESS)=.5; x=2");
  EXPECT_EQ(again.distr.fieldIndex, 0);
  // invNormal fails with its default area of 1. "right enter" then picks x and confirms, which
  // records the choice but leaves x at 0.
  const CalculatorState stored = pressFrom(fromMenu(u"3", u"enter enter enter"), u"right enter");
  EXPECT_EQ(toUtf8(stored.distr.resultText), "Fehler");
  EXPECT_EQ(stored.vars.find(u"x"), 0.0);
  EXPECT_EQ(stored.distr.storedIndex, 1);
  // In the scientific and engineering notations the value is stored, not its shown digits.
  CalculatorState sci = form(u"1", u"", {u"5"});
  sci.modes.notationMode = NotationMode::sci;
  const CalculatorState scientific = pressFrom(std::move(sci), u"down enter right enter");
  ASSERT_EQ(toUtf8(scientific.distr.resultText), "1.48672E-6");
  // An exact comparison with the same function: a number read back from the six digits shown would
  // differ.
  EXPECT_EQ(scientific.vars.find(u"x"), normalPdf(5, 0, 1));
  CalculatorState eng = form(u"1", u"", {});
  eng.modes.notationMode = NotationMode::eng;
  const CalculatorState engineering = pressFrom(std::move(eng), u"down enter right enter");
  // The exponent is a multiple of three here, so 0.39894228 shows as 398.942280e-3.
  ASSERT_EQ(toUtf8(engineering.distr.resultText), "398.942280e-3");
  EXPECT_EQ(engineering.vars.find(u"x"), normalPdf(0, 0, 1));
}

}  // namespace
}  // namespace numeryx
