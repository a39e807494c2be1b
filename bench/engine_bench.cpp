// Speed of the expression engine, with python3 timed in the same run as the peer.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/calc_error.h"
#include "engine/expression_engine.h"
#include "engine/utf8.h"
#include "school_corpus.h"

namespace numeryx {
namespace {

// Shared by all engines in this program. The indices k and j of the sums are absent because the
// sum itself binds them.
const VariableMap kVariables{{u"x", 0}, {u"y", 0}, {u"z", 0}, {u"t", 0},  {u"a", 0},
                             {u"b", 0}, {u"c", 0}, {u"d", 0}, {u"ans", 0}};

const bench::SchoolCorpus& corpus() {
  // The file name differs from the controller benchmark's, so the two programs do not overwrite
  // each other's python lines.
  static const bench::SchoolCorpus loaded =
      bench::loadSchoolCorpus("/tmp/numeryx-bench-corpus.py.txt");
  return loaded;
}

// The position matters: typicalLine picks an entry by its argument, so DenseRange must match the
// array, and typicalLineWithNewEngine uses entry 0.
const char16_t* const kSchoolLines[] = {u"2*sin(30)+ln(5)^2/3", u"nCr(49,6)", u"sqrt(2)*pi"};

void typicalLine(benchmark::State& state) {
  RandomSource random(1);
  // Built outside the loop, so evaluation alone is timed. In degrees sin(30) is 0.5, and the first
  // line gives about 1.863.
  const ExpressionEngine engine(AngleMode::deg, kVariables, random, {}, false);
  const std::u16string_view line = kSchoolLines[state.range(0)];
  state.SetLabel(toUtf8(line));
  for (auto _ : state) benchmark::DoNotOptimize(engine.evaluate(line));
}
BENCHMARK(typicalLine)->DenseRange(0, 2);

// As the calculator uses it: a new engine (with its copy of the variables) for every line.
void typicalLineWithNewEngine(benchmark::State& state) {
  RandomSource random(1);
  for (auto _ : state) {
    const ExpressionEngine engine(AngleMode::deg, kVariables, random, {}, false);
    benchmark::DoNotOptimize(engine.evaluate(kSchoolLines[0]));
  }
}
BENCHMARK(typicalLineWithNewEngine);

void doubleSum(benchmark::State& state) {
  RandomSource random(1);
  const ExpressionEngine engine(AngleMode::deg, kVariables, random, {}, false);
  for (auto _ : state) {
    // 25 million inner terms. The result, 12,502,500² + 25,000,000 = 156,312,531,250,000, is below
    // 2^53, so a double holds it exactly.
    benchmark::DoNotOptimize(engine.evaluate(u"sum(k,1,5000,sum(j,1,5000,k*j+1))"));
  }
}
BENCHMARK(doubleSum)->Unit(benchmark::kMillisecond)->Iterations(3);

void doubleSumPython(benchmark::State& state) {
  // The same sum as doubleSum: range excludes its end, hence 5001 for an upper bound of 5000.
  const std::string command =
      "/usr/bin/python3 -c 's = 0\nfor k in range(1, 5001):\n    for j in range(1, 5001):\n"
      "        s += k*j+1\nprint(s)' >/dev/null";
  for (auto _ : state) state.SetIterationTime(bench::secondsOf(command));
}
BENCHMARK(doubleSumPython)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The corpus writes sums in the keypad's order sum(term,k,low,high); the engine takes
// sum(k,low,high,term).
std::string engineOrderOfSums(const std::string& line) {
  // The first sum( is the one rewritten; a sum nested in its arguments moves along as plain text.
  const std::size_t open = line.find("sum(");
  if (open == std::string::npos) return line;
  // Starts with one empty argument, so that back() is valid before the first comma.
  std::vector<std::string> arguments(1);
  int depth = 0;
  std::size_t close = open + 4;
  for (; close < line.size(); ++close) {
    const char c = line[close];
    // Tested before the depth changes, so the sum's own bracket ends the scan, while a bracket
    // closing an inner call lowers the depth.
    if (c == ')' && depth == 0) break;
    // Commas inside inner brackets belong to the argument: in sum(nCr(5,k),k,0,5) the first
    // argument is nCr(5,k).
    if (c == ',' && depth == 0) {
      arguments.emplace_back();
      continue;
    }
    depth += (c == '(') - (c == ')');
    arguments.back() += c;
  }
  // Any other number of arguments is not the keypad form, and the line is returned as it came.
  if (arguments.size() != 4) return line;
  // "2+sum(k^2,k,1,3)" has open = 2 and the arguments k^2, k, 1 and 3, and becomes
  // "2+sum(k,1,3,k^2)".
  return line.substr(0, open) + "sum(" + arguments[1] + "," + arguments[2] + "," + arguments[3] +
         "," + arguments[0] + ")" + line.substr(close + 1);
}

// The corpus lines in engine syntax.
const std::vector<std::u16string>& engineLines() {
  static const std::vector<std::u16string> lines = [] {
    std::vector<std::u16string> converted;
    for (const std::string& line : corpus().schoolLines) {
      converted.push_back(fromUtf8(engineOrderOfSums(line)));
    }
    return converted;
  }();
  return lines;
}

void schoolCorpus(benchmark::State& state) {
  RandomSource random(1);
  // One engine evaluates the whole corpus, so the cost of making an engine per line, measured in
  // typicalLineWithNewEngine, is not included here.
  const ExpressionEngine engine(AngleMode::deg, kVariables, random, {}, false);
  std::size_t failures = 0;
  for (auto _ : state) {
    for (const std::u16string& line : engineLines()) {
      try {
        benchmark::DoNotOptimize(engine.evaluate(line));
      } catch (const EvalError&) {
        ++failures;
      }
    }
  }
  state.counters["lines"] = static_cast<double>(engineLines().size());
  state.counters["failures/run"] = static_cast<double>(failures) / state.iterations();
}
BENCHMARK(schoolCorpus)->Unit(benchmark::kMillisecond);

void schoolCorpusPython(benchmark::State& state) {
  const std::string command =
      "/usr/bin/python3 " NUMERYX_BENCH_DIR "/pyeval.py " + corpus().pythonFile + " >/dev/null";
  // The time covers the whole python process, start-up included, whereas schoolCorpus times work
  // inside a running program.
  for (auto _ : state) state.SetIterationTime(bench::secondsOf(command));
  state.counters["lines"] = static_cast<double>(engineLines().size());
}
BENCHMARK(schoolCorpusPython)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace numeryx

BENCHMARK_MAIN();
