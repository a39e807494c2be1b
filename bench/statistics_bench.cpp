/*
 * Times one-variable and two-variable statistics and the regression models on one shared set of
 * random data. The set is made on the first call of data() and then only read, so all benchmarks
 * see the same values. The two-list functions go through one template that passes x values, y
 * values and frequencies in that order.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <span>
#include <vector>

#include "engine/stats/descriptive.h"
#include "engine/stats/regression.h"

// Every statistics function on 100,000 pairs; each must stay well under 50 ms.

namespace {

constexpr std::size_t kCount = 100'000;

// Positive values with two decimals, as typed, so that every model accepts them and the exact
// decimal sums are taken.
struct Data {
  std::vector<double> xs;
  std::vector<double> ys;
  std::vector<double> freqs;
};

const Data& data() {
  // The generator has a fixed seed and each round draws x, the noise for y, then the frequency;
  // changing that order changes the data and makes earlier timings hard to compare.
  static const Data d = [] {
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> value(1, 1000);
    std::uniform_int_distribution<int> frequency(0, 5);
    Data result;
    for (std::size_t i = 0; i < kCount; ++i) {
      // Rounds to two decimals: 12.3456 becomes 1234.56, then 1235, then 12.35.
      const double x = std::round(value(random) * 100) / 100;
      result.xs.push_back(x);
      // A line of slope 3 plus noise of at least 1, so y stays positive, as models that take
      // logarithms need.
      result.ys.push_back(std::round((3 * x + value(random)) * 100) / 100);
      result.freqs.push_back(frequency(random));
    }
    return result;
  }();
  return d;
}

void oneVar(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(numeryx::compute1Var(data().xs));
}
BENCHMARK(oneVar)->Unit(benchmark::kMillisecond);

void oneVarWithFrequencies(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(numeryx::compute1Var(data().xs, data().freqs));
  }
}
BENCHMARK(oneVarWithFrequencies)->Unit(benchmark::kMillisecond);

// The function is a template argument, so each one gets its own loop with a direct call. It must
// accept three lists; the explicit names below keep the template syntax out of the report.
template <auto Function>
void twoLists(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(Function(data().xs, data().ys, data().freqs));
  }
}
BENCHMARK(twoLists<numeryx::compute2Var>)->Name("compute2Var")->Unit(benchmark::kMillisecond);
BENCHMARK(twoLists<numeryx::linReg>)->Name("linReg")->Unit(benchmark::kMillisecond);
BENCHMARK(twoLists<numeryx::quadraticReg>)->Name("quadraticReg")->Unit(benchmark::kMillisecond);
BENCHMARK(twoLists<numeryx::cubicReg>)->Name("cubicReg")->Unit(benchmark::kMillisecond);
BENCHMARK(twoLists<numeryx::lnReg>)->Name("lnReg")->Unit(benchmark::kMillisecond);
BENCHMARK(twoLists<numeryx::pwrReg>)->Name("pwrReg")->Unit(benchmark::kMillisecond);
BENCHMARK(twoLists<numeryx::expReg>)->Name("expReg")->Unit(benchmark::kMillisecond);
BENCHMARK(twoLists<numeryx::expRegE>)->Name("expRegE")->Unit(benchmark::kMillisecond);
BENCHMARK(twoLists<numeryx::recipReg>)->Name("recipReg")->Unit(benchmark::kMillisecond);
BENCHMARK(twoLists<numeryx::propReg>)->Name("propReg")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
