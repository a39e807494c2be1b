#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/frame/error_screen.h"
#include "display/frame/status_bar.h"
#include "display/screens/main_view_metrics.h"

namespace numeryx {
namespace {

TEST(StatusBar, TokensInTheirOrder) {
  CalculatorState state;
  EXPECT_EQ(statusBarText(state), u"DEG");

  state.shift = true;
  state.modes.angleMode = AngleMode::rad;
  state.modes.notationMode = NotationMode::sci;
  state.modes.fixDigits = 3;
  state.modes.numberBase = NumberBase::hex;
  EXPECT_EQ(statusBarText(state), u"2ND RAD SCI FIX 3 H");

  state = CalculatorState{};
  state.main.stoPending = true;
  state.insertMode = true;
  state.modes.angleMode = AngleMode::grad;
  state.modes.notationMode = NotationMode::eng;
  state.modes.fixDigits = 0;
  state.modes.numberBase = NumberBase::oct;
  // Neither the display mode nor the complex mode has a token.
  state.modes.displayMode = DisplayMode::classic;
  state.modes.complexMode = ComplexMode::polar;
  EXPECT_EQ(statusBarText(state), u"STO INS GRAD ENG FIX 0 O");

  state = CalculatorState{};
  state.modes.numberBase = NumberBase::bin;
  state.modes.fixDigits = 12;  // not a FIX setting
  EXPECT_EQ(statusBarText(state), u"DEG B");
}

std::vector<std::u16string> texts(const std::vector<ErrorRow>& rows) {
  std::vector<std::u16string> out;
  for (const ErrorRow& row : rows) out.push_back(row.text);
  return out;
}

TEST(ErrorScreen, HeaderMessageLinesAndPadding) {
  const std::vector<ErrorRow> rows = errorScreenRows(u"Division\nby 0", 15);
  EXPECT_EQ(texts(rows), (std::vector<std::u16string>{u"Error", u"Division", u"by 0", u""}));
  EXPECT_TRUE(rows[0].header);
  EXPECT_FALSE(rows[1].header);

  EXPECT_EQ(texts(errorScreenRows(u"Syntax", 15)),
            (std::vector<std::u16string>{u"Error", u"Syntax", u"", u""}));
  EXPECT_EQ(errorScreenRows(u"a\nb\nc\nd\ne", 15).size(), 6u);
}

TEST(ErrorScreen, LongLinesWrapAtBlanks) {
  EXPECT_EQ(
      texts(errorScreenRows(u"Fakultaet nur fuer ganze Zahlen >= 0", 15)),
      (std::vector<std::u16string>{u"Error", u"Fakultaet nur", u"fuer ganze", u"Zahlen >= 0"}));
  // A word wider than the row stays whole.
  EXPECT_EQ(texts(errorScreenRows(u"Unbekannte_Funktion x", 10)),
            (std::vector<std::u16string>{u"Error", u"Unbekannte_Funktion", u"x", u""}));
}

TEST(MainViewMetrics, TextSizesFollowTheScreenArea) {
  const struct {
    double width, height, normal;
  } cases[] = {
      {310, 160, 34.0},  // by the width
      {400, 160, 36.0},  // by the height: 0.225 × 160
      {400, 400, 38.0},  // at most 38
      {40, 160, 10.0},   // at least 10
      {400, 20, 10.0},
  };
  for (const auto& c : cases) {
    const MainViewTextSizes sizes = mainViewTextSizes(c.width, c.height);
    EXPECT_DOUBLE_EQ(sizes.normal, c.normal) << c.width << "×" << c.height;
    EXPECT_DOUBLE_EQ(sizes.small, 0.55 * c.normal);
  }
}

TEST(MainViewMetrics, CurrentRowScrollsOnlyPastTheRowEnd) {
  EXPECT_FALSE(currentRowScroll(296, 300, 20).marker);
  const HorizontalScroll scroll = currentRowScroll(400, 300, 20);
  EXPECT_TRUE(scroll.marker);
  EXPECT_DOUBLE_EQ(scroll.markerWidth, 17);
  // The cursor ends a marker's width before the usable end of the row (300 - 4).
  EXPECT_DOUBLE_EQ(400 - scroll.shift, 296 - 17);
  EXPECT_FALSE(scroll.rightMarker);
  EXPECT_EQ(cellsPerRow(310, 34), 15);
}

TEST(MainViewMetrics, TextHiddenOnTheRightGetsItsMarker) {
  // The cursor near the start of a long line: only the right side hides text.
  const HorizontalScroll start = currentRowScroll(50, 300, 20, 900);
  EXPECT_FALSE(start.marker);
  EXPECT_TRUE(start.rightMarker);
  EXPECT_DOUBLE_EQ(start.shift, 0);
  // In the middle both sides hide text, and the cursor stays clear of the right marker.
  const HorizontalScroll middle = currentRowScroll(500, 300, 20, 900);
  EXPECT_TRUE(middle.marker);
  EXPECT_TRUE(middle.rightMarker);
  EXPECT_DOUBLE_EQ(500 - middle.shift, 296 - 17);
  // A line that fits needs neither.
  const HorizontalScroll fits = currentRowScroll(50, 300, 20, 200);
  EXPECT_FALSE(fits.marker || fits.rightMarker);
}

}  // namespace
}  // namespace numeryx
