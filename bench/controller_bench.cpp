// Speed of the calculator controller: a typed session, and the school corpus through the whole
// road of a line (normalise, evaluate, exact form, format), with python3 timed in the same run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/calc_error.h"
#include "engine/utf8.h"
#include "school_corpus.h"
#include "state/controller/calculator_controller.h"
#include "state/views/main/line_evaluation.h"

namespace numeryx {
namespace {

// School lines as keys: templates, cycles, edits, toggles, history recall, storing and an
// error corrected in place.
const char16_t* const kSessionLines[] = {
    u"2 frac 3 right + 1 enter",
    u"frac 1 down 3 right + frac 1 down 4 right enter toggle_approx",
    u"3 . 5 power 2 right * pi enter",
    u"2nd square 8 right enter",
    u"sin 3 0 ) + cos 6 0 ) enter",
    u"raw:lnlogcycle raw:lnlogcycle raw:lnlogcycle 2 right 8 right enter",
    u"4 9 raw:factcycle raw:factcycle 6 enter",
    u"1 2 3 4 left left delete 9 right right enter",
    u"2nd 7 1 right 1 right 2 right + 1 enter fd_swap",
    u"7 * 6 enter sto raw:varcycle enter",
    u"1 + 2 left left 2nd delete 5 right right enter",
    u"up up enter + 1 enter",
    u"frac 1 right 0 enter clear 2 enter",
    u"raw:expcycle 2 right - 1 enter",
    u"( 1 . 5 + 2 . 2 5 ) square / 4 enter",
};

// Splits each session line at its spaces, so "up up enter + 1 enter" becomes six keys.
// typedSession calls this before its timed loop, which keeps the splitting out of the measured
// time.
std::vector<std::vector<std::u16string>> sessionKeys() {
  std::vector<std::vector<std::u16string>> lines;
  for (const char16_t* line : kSessionLines) {
    std::vector<std::u16string> keys;
    std::u16string_view rest = line;
    while (!rest.empty()) {
      // Without a further space, find returns npos and the minimum turns it into the length of the
      // rest, so the last key of a line is taken whole.
      const std::size_t end = std::min(rest.find(u' '), rest.size());
      keys.emplace_back(rest.substr(0, end));
      // Drops the key together with its space. At the last key end + 1 is one more than what is
      // left, and remove_prefix must not go beyond the view; the clamp leaves it empty, which ends
      // the loop.
      rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    lines.push_back(std::move(keys));
  }
  return lines;
}

void press(CalculatorController& controller, const std::u16string& key) {
  // The prefix is four characters long, so "raw:varcycle" reaches pressRaw as "varcycle". The view
  // spares a string copy inside the timed loop.
  if (key.starts_with(u"raw:")) {
    controller.pressRaw(std::u16string_view(key).substr(4));
  } else {
    controller.press(key);
  }
}

// 1,000 lines typed into one controller (its history grows to about a thousand entries).
void typedSession(benchmark::State& state) {
  const auto lines = sessionKeys();
  std::size_t keysPerSession = 0;
  // Must pick the lines exactly as the timed loop does, or the time per key is wrong: 15 lines
  // make 66 full rounds (990 lines) and then the first ten once more.
  for (std::size_t i = 0; i < 1000; ++i) keysPerSession += lines[i % lines.size()].size();
  for (auto _ : state) {
    // A new controller for each iteration, so the history grows from the same start every time;
    // making it is part of the measured time.
    CalculatorController controller(1);
    controller.addListener([] {});
    for (std::size_t i = 0; i < 1000; ++i) {
      for (const std::u16string& key : lines[i % lines.size()]) press(controller, key);
    }
    benchmark::DoNotOptimize(controller.state().history.size());
  }
  state.counters["keys"] = static_cast<double>(keysPerSession);
  // The rate flag multiplies the keys by the iterations and divides by the time, and the inversion
  // turns that into time per key: 10,000 keys in 50 ms show as 5 µs.
  state.counters["time/key"] = benchmark::Counter(
      static_cast<double>(keysPerSession),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(typedSession)->Unit(benchmark::kMillisecond);

const bench::SchoolCorpus& corpus() {
  // A function-local static: the corpus is read, and its python column written, on the first call,
  // and later calls share the result.
  static const bench::SchoolCorpus loaded =
      bench::loadSchoolCorpus("/tmp/numeryx-controller-bench.py.txt");
  return loaded;
}

// The corpus lines as UTF-16 input lines.
const std::vector<std::u16string>& schoolLines() {
  // Converted once on first use. Being a local static too, it pulls in corpus() when needed and
  // does not depend on the initialisation order of globals.
  static const std::vector<std::u16string> lines = [] {
    std::vector<std::u16string> converted;
    for (const std::string& line : corpus().schoolLines) converted.push_back(fromUtf8(line));
    return converted;
  }();
  return lines;
}

// Call it after the timed loop: `failures` is summed over all iterations, so 30 failures in 10
// iterations are shown as 3 per run.
void setLineCounters(benchmark::State& state, std::size_t failures) {
  const auto lines = static_cast<double>(schoolLines().size());
  state.counters["lines"] = lines;
  state.counters["failures/run"] = static_cast<double>(failures) / state.iterations();
  state.counters["time/line"] = benchmark::Counter(
      lines, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The corpus is written in the one-line notation.
LineSettings classicSettings() {
  LineSettings settings;
  settings.classic = true;
  return settings;
}

void schoolCorpusRoad(benchmark::State& state) {
  const LineSettings settings = classicSettings();
  // These values stay 0 for the whole run, ans included, so no line here depends on the result of
  // the one before.
  const VariableMap variables{{u"x", 0}, {u"y", 0}, {u"z", 0}, {u"t", 0},  {u"a", 0},
                              {u"b", 0}, {u"c", 0}, {u"d", 0}, {u"ans", 0}};
  RandomSource random(1);
  std::size_t failures = 0;
  for (auto _ : state) {
    for (const std::u16string& line : schoolLines()) {
      try {
        // Evaluation and formatting share one try block, so a CalcError from either counts as one
        // failed line and the corpus goes on.
        const LineValue value = evaluateLine(line, settings, variables, random, {});
        benchmark::DoNotOptimize(formatLineValue(line, value, settings));
      } catch (const CalcError&) {
        ++failures;
      }
    }
  }
  setLineCounters(state, failures);
}
BENCHMARK(schoolCorpusRoad)->Unit(benchmark::kMillisecond);

// The same lines typed into the controller and entered: the road plus history and ans.
void schoolCorpusThroughController(benchmark::State& state) {
  // One controller serves all iterations, unlike in typedSession, so what it has stored from
  // earlier lines is carried along.
  CalculatorController controller(1);
  ModeSettings modes;
  modes.displayMode = DisplayMode::classic;
  controller.restoreModes(modes);
  std::size_t failures = 0;
  for (auto _ : state) {
    for (const std::u16string& line : schoolLines()) {
      controller.setInputLine(line, static_cast<int>(line.size()));
      controller.press(u"enter");
      // The state is checked right after enter, and `on` is pressed after a failure before the
      // next line is set, so that an old error is not counted for that line as well.
      if (controller.state().errorMessage) {
        ++failures;
        controller.press(u"on");
      }
    }
  }
  setLineCounters(state, failures);
}
BENCHMARK(schoolCorpusThroughController)->Unit(benchmark::kMillisecond);

void schoolCorpusPython(benchmark::State& state) {
  const std::string command = bench::pyevalCommand(corpus().pythonFile);
  // Manual time takes the wall time of the external command as the iteration's time. A non-zero
  // exit makes secondsOf throw, which is why the failures below are simply 0.
  for (auto _ : state) state.SetIterationTime(bench::secondsOf(command));
  setLineCounters(state, 0);
}
BENCHMARK(schoolCorpusPython)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace numeryx

BENCHMARK_MAIN();
