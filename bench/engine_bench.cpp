// Speed of the expression engine, with python3 timed in the same run as the peer.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/calc_error.h"
#include "engine/expression_engine.h"
#include "engine/utf8.h"

namespace numeryx {
namespace {

const VariableMap kVariables{{u"x", 0}, {u"y", 0}, {u"z", 0}, {u"t", 0},  {u"a", 0},
                             {u"b", 0}, {u"c", 0}, {u"d", 0}, {u"ans", 0}};

const char16_t* const kSchoolLines[] = {u"2*sin(30)+ln(5)^2/3", u"nCr(49,6)", u"sqrt(2)*pi"};

void typicalLine(benchmark::State& state) {
  RandomSource random(1);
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
    benchmark::DoNotOptimize(engine.evaluate(u"sum(k,1,5000,sum(j,1,5000,k*j+1))"));
  }
}
BENCHMARK(doubleSum)->Unit(benchmark::kMillisecond)->Iterations(3);

// The whole external command, so python's start-up (about 15 ms) is included.
double secondsOf(const std::string& command) {
  const auto start = std::chrono::steady_clock::now();
  if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void doubleSumPython(benchmark::State& state) {
  const std::string command =
      "/usr/bin/python3 -c 's = 0\nfor k in range(1, 5001):\n    for j in range(1, 5001):\n"
      "        s += k*j+1\nprint(s)' >/dev/null";
  for (auto _ : state) state.SetIterationTime(secondsOf(command));
}
BENCHMARK(doubleSumPython)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The school corpus: one column holds the calculator's lines, another the same lines in Python.
struct Corpus {
  std::vector<std::u16string> engineLines;
  std::string pythonFile;
};

std::vector<std::string> splitTabs(const std::string& row) {
  std::vector<std::string> fields;
  std::stringstream stream(row);
  for (std::string field; std::getline(stream, field, '\t');) fields.push_back(field);
  return fields;
}

// The corpus writes sums in the keypad's order sum(term,k,low,high); the engine takes
// sum(k,low,high,term).
std::string engineOrderOfSums(const std::string& line) {
  const std::size_t open = line.find("sum(");
  if (open == std::string::npos) return line;
  std::vector<std::string> arguments(1);
  int depth = 0;
  std::size_t close = open + 4;
  for (; close < line.size(); ++close) {
    const char c = line[close];
    if (c == ')' && depth == 0) break;
    if (c == ',' && depth == 0) {
      arguments.emplace_back();
      continue;
    }
    depth += (c == '(') - (c == ')');
    arguments.back() += c;
  }
  if (arguments.size() != 4) return line;
  return line.substr(0, open) + "sum(" + arguments[1] + "," + arguments[2] + "," + arguments[3] +
         "," + arguments[0] + ")" + line.substr(close + 1);
}

const Corpus& corpus() {
  static const Corpus loaded = [] {
    Corpus corpus;
    std::ifstream file(NUMERYX_BENCH_DIR "/school-corpus.tsv");
    std::string row;
    std::getline(file, row);
    const std::vector<std::string> header = splitTabs(row);
    const auto column = [&](const std::string& name) {
      for (std::size_t i = 0; i < header.size(); ++i) {
        if (header[i] == name) return i;
      }
      throw std::runtime_error("corpus lacks column " + name);
    };
    const std::size_t school = column("school");
    const std::size_t python = column("python");
    std::ofstream pythonLines(corpus.pythonFile = "/tmp/numeryx-bench-corpus.py.txt");
    while (std::getline(file, row)) {
      const std::vector<std::string> fields = splitTabs(row);
      corpus.engineLines.push_back(fromUtf8(engineOrderOfSums(fields[school])));
      pythonLines << fields[python] << '\n';
    }
    return corpus;
  }();
  return loaded;
}

void schoolCorpus(benchmark::State& state) {
  RandomSource random(1);
  const ExpressionEngine engine(AngleMode::deg, kVariables, random, {}, false);
  std::size_t failures = 0;
  for (auto _ : state) {
    for (const std::u16string& line : corpus().engineLines) {
      try {
        benchmark::DoNotOptimize(engine.evaluate(line));
      } catch (const EvalError&) {
        ++failures;
      }
    }
  }
  state.counters["lines"] = static_cast<double>(corpus().engineLines.size());
  state.counters["failures/run"] = static_cast<double>(failures) / state.iterations();
}
BENCHMARK(schoolCorpus)->Unit(benchmark::kMillisecond);

void schoolCorpusPython(benchmark::State& state) {
  const std::string command =
      "/usr/bin/python3 " NUMERYX_BENCH_DIR "/pyeval.py " + corpus().pythonFile + " >/dev/null";
  for (auto _ : state) state.SetIterationTime(secondsOf(command));
  state.counters["lines"] = static_cast<double>(corpus().engineLines.size());
}
BENCHMARK(schoolCorpusPython)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace numeryx

BENCHMARK_MAIN();
