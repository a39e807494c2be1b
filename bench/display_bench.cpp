// Frame time of the display: the main view after each key of a typed session, built by
// buildScreen, laid out (rows, expression trees, font measurement) and painted into an image at
// twice the pixel ratio, timed apart. One iteration is one frame; the session's frames are taken
// in turn. The one frame that shows the error screen is left out. Beside it, the menu screens
// along a walk through every list menu and a conversion sub-menu, built, laid out and painted
// in one go, and the same for the mode grid (every row, the FLOAT row scrolled to its end),
// the reset question and confirmation and the operation editor; and a regression run from its
// key to the painted results; and the function table scrolled by one row.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "display/layout/layout_constants.h"
#include "display/screens/screen.h"
#include "state/controller/calculator_controller.h"
#include "widgets/lcd_fonts.h"
#include "widgets/main_view_scene.h"
#include "widgets/row_painter.h"

namespace numeryx {
namespace {

// School lines as keys: fractions, powers, roots, mixed numbers, sums, history recall, an
// error corrected in place, and a line long enough to scroll.
const char16_t* const kSessionLines[] = {
    u"2 frac 3 right + 1 enter",
    u"frac 1 down 3 right + frac 1 down 4 right enter toggle_approx",
    u"3 . 5 power 2 right * pi enter",
    u"sqrt 2 right + nthroot 3 right 8 right enter",
    u"sin 3 0 ) + cos 6 0 ) enter",
    u"mfrac 1 right 1 right 2 right + 1 enter",
    u"2 power 3 power 4 power 5 right right right enter",
    u"1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 * 2 enter",
    u"frac 1 right 0 enter clear 2 enter",
    u"up up enter + 1 enter",
    u"( 1 . 5 + 2 . 2 5 ) square / 4 enter",
};

// Every list menu page by page and item by item, and the longest conversion sub-menu.
const char16_t* const kMenuWalk[] = {
    u"math down down down right down down left left down",
    u"clear 2nd ( down down down down down down down down down down down right up up",
    u"clear 2nd 9 right down down right down down down down down",
    u"clear 2nd pi down down down down down down down",
    u"clear 2nd ncr down clear 2nd sto up up clear clearvar down",
    u"clear 2nd 8 down 1 right down down down down down down down down left up up",
};

// Every row of the mode grid, the reset question and its confirmation, the operation editor
// while typing and its confirmation.
const char16_t* const kModeResetOpWalk[] = {
    u"mode down down left left right down down down up up up up up",
    u"clear 2nd 0 2 1 2 enter",
    u"5 2nd * * 1 . 0 5 left left + sin 3 0 ) right right enter",
};

// The states after each key of `lines` that the screen of `Kind` shows.
template <class Kind>
std::vector<CalculatorState> framesOf(std::span<const char16_t* const> lines) {
  CalculatorController controller(1);
  std::vector<CalculatorState> frames;
  const auto take = [&] {
    if (std::holds_alternative<Kind>(buildScreen(controller.state()))) {
      frames.push_back(controller.state());
    }
  };
  take();
  for (const char16_t* line : lines) {
    std::u16string_view rest = line;
    while (!rest.empty()) {
      const std::size_t end = std::min(rest.find(u' '), rest.size());
      controller.press(rest.substr(0, end));
      take();
      rest.remove_prefix(std::min(end + 1, rest.size()));
    }
  }
  return frames;
}

std::vector<CalculatorState> sessionFrames() { return framesOf<MainView>(kSessionLines); }

MainView mainViewOf(const CalculatorState& frame) { return std::get<MainView>(buildScreen(frame)); }

// The screen area of a display about 320 logical pixels wide.
const QRectF kArea(0, 0, 290, 150);

struct Canvas {
  QImage image{QSize(290, 150) * 2, QImage::Format_ARGB32_Premultiplied};
  std::unique_ptr<LcdFonts> fonts;
  Canvas() {
    image.setDevicePixelRatio(2);
    fonts = std::make_unique<LcdFonts>(&image);
  }
};

void layoutPerFrame(benchmark::State& state) {
  const std::vector<CalculatorState> frames = sessionFrames();
  Canvas canvas;
  std::size_t i = 0;
  for (auto _ : state) {
    MainViewScene scene(mainViewOf(frames[i++ % frames.size()]), kArea, true, *canvas.fonts);
    benchmark::DoNotOptimize(scene.rows().size());
  }
  state.counters["frames"] = static_cast<double>(frames.size());
}
BENCHMARK(layoutPerFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

void paintPerFrame(benchmark::State& state) {
  const std::vector<CalculatorState> frames = sessionFrames();
  Canvas canvas;
  std::vector<std::unique_ptr<MainViewScene>> scenes;
  for (const CalculatorState& frame : frames) {
    scenes.push_back(
        std::make_unique<MainViewScene>(mainViewOf(frame), kArea, true, *canvas.fonts));
  }
  std::size_t i = 0;
  for (auto _ : state) {
    canvas.image.fill(argb(layout::kPaper));
    QPainter painter(&canvas.image);
    painter.setRenderHint(QPainter::Antialiasing);
    scenes[i++ % scenes.size()]->paint(painter);
  }
  state.counters["frames"] = static_cast<double>(frames.size());
}
BENCHMARK(paintPerFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

void rowScreensPerFrame(benchmark::State& state, std::span<const char16_t* const> walk) {
  const std::vector<CalculatorState> frames = framesOf<RowScreen>(walk);
  Canvas canvas;
  std::size_t i = 0;
  for (auto _ : state) {
    const Screen screen = buildScreen(frames[i++ % frames.size()]);
    canvas.image.fill(argb(layout::kPaper));
    QPainter painter(&canvas.image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintRowScreen(painter, kArea, std::get<RowScreen>(screen), true, *canvas.fonts);
  }
  state.counters["frames"] = static_cast<double>(frames.size());
}
void menuScreenPerFrame(benchmark::State& state) { rowScreensPerFrame(state, kMenuWalk); }
BENCHMARK(menuScreenPerFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

void modeResetOpScreenPerFrame(benchmark::State& state) {
  rowScreensPerFrame(state, kModeResetOpWalk);
}
BENCHMARK(modeResetOpScreenPerFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// CubicReg over 42 typed pairs, from the enter on CALC to the painted results screen.
void cubicRegToPaintedResults(benchmark::State& state) {
  CalculatorState start;
  for (int i = 0; i < 42; ++i) {
    start.dataLists[0].push_back(i * 0.5);
    start.dataLists[1].push_back(0.1 * i * i * i - i + 3 + (i % 3) * 0.01);
  }
  CalculatorController opening(start, 1);
  for (const char16_t* key : {u"2nd", u"data", u"8", u"down", u"down", u"down", u"down"}) {
    opening.press(key);
  }
  const CalculatorState onCalc = opening.state();
  Canvas canvas;
  for (auto _ : state) {
    CalculatorController controller(onCalc, 1);
    controller.press(u"enter");
    const Screen screen = buildScreen(controller.state());
    canvas.image.fill(argb(layout::kPaper));
    QPainter painter(&canvas.image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintRowScreen(painter, kArea, std::get<RowScreen>(screen), true, *canvas.fonts);
  }
}
BENCHMARK(cubicRegToPaintedResults)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// The Auto table of two school functions scrolled by one row, with all three rows in view
// evaluated afresh (six cells), laid out and painted.
void tableScrollOneRow(benchmark::State& state) {
  CalculatorState start;
  start.funcF = u"x^2-3*x+2";
  start.funcG = u"2^x/(x+1)";
  CalculatorController opening(start, 1);
  for (const char16_t* key :
       {u"table", u"enter", u"enter", u"enter", u"enter", u"enter", u"enter"}) {
    opening.press(key);
  }
  CalculatorState inTable = opening.state();
  inTable.table.shownRows.clear();
  Canvas canvas;
  for (auto _ : state) {
    CalculatorController controller(inTable, 1);
    controller.press(u"down");
    const Screen screen = buildScreen(controller.state());
    canvas.image.fill(argb(layout::kPaper));
    QPainter painter(&canvas.image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintRowScreen(painter, kArea, std::get<RowScreen>(screen), true, *canvas.fonts);
  }
}
BENCHMARK(tableScrollOneRow)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
}  // namespace numeryx

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
