/*
 * Times single calls of the binomial, Poisson and normal distribution functions and of their
 * quantiles, with arguments that are huge, far out in a tail, or small. Each benchmark passes a
 * lambda with fixed arguments to one shared loop, which makes the call once per iteration and
 * keeps the result from being optimised away. The benchmarks share no changing state, so they can
 * be run singly or in any order. Times are shown in microseconds, so a millisecond reads as 1000.
 */
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/stats/distributions.h"

// The distributions with heavy arguments: each call must stay well under a millisecond, whatever
// n is (no sums over the n terms). Small arguments are measured for comparison.

namespace {

// Templated on the lambda's own type, so the compiler can inline the call and no std::function
// overhead enters the time.
template <class Call>
void measure(benchmark::State& state, Call call) {
  for (auto _ : state) benchmark::DoNotOptimize(call());
}

constexpr std::int64_t kBillion = 1'000'000'000;
// Fits a 64-bit integer, whose limit is about 9.2e18, and is also exact as a double, so it equals
// the mean 1e18 used for Poisson below.
constexpr std::int64_t kQuintillion = 1'000'000'000'000'000'000;

void binomCdfBillion(benchmark::State& state) {
  measure(state, [] { return numeryx::binomCdf(kBillion, kBillion / 2, 0.5); });
}
BENCHMARK(binomCdfBillion)->Unit(benchmark::kMicrosecond);

void binomCdfBillionOffCentre(benchmark::State& state) {
  // The mean is 300,000,000 and the standard deviation about 14,491, so k lies about 0.7
  // deviations above the mean.
  measure(state, [] { return numeryx::binomCdf(kBillion, 300'010'000, 0.3); });
}
BENCHMARK(binomCdfBillionOffCentre)->Unit(benchmark::kMicrosecond);

void binomCdfQuintillion(benchmark::State& state) {
  measure(state, [] { return numeryx::binomCdf(kQuintillion, kQuintillion / 2, 0.5); });
}
BENCHMARK(binomCdfQuintillion)->Unit(benchmark::kMicrosecond);

void binomRangeBillion(benchmark::State& state) {
  // The bounds lie 10,000 below and 20,000 above the mean of 500,000,000, with a standard
  // deviation of about 15,811.
  measure(state, [] { return numeryx::binomRange(kBillion, 499'990'000, 500'020'000, 0.5); });
}
BENCHMARK(binomRangeBillion)->Unit(benchmark::kMicrosecond);

// The quantile sums the probabilities around the mode: about 80 standard deviations of terms.
void invBinomMillion(benchmark::State& state) {
  measure(state, [] { return numeryx::invBinom(0.95, 1'000'000, 0.5); });
}
BENCHMARK(invBinomMillion)->Unit(benchmark::kMicrosecond);

void invBinomMillionUpperTail(benchmark::State& state) {
  // 1 - 1e-12 is about seven standard deviations above the mean of 300,000; a double near 1 still
  // resolves this tail to about four digits.
  measure(state, [] { return numeryx::invBinom(1 - 1e-12, 1'000'000, 0.3); });
}
BENCHMARK(invBinomMillionUpperTail)->Unit(benchmark::kMicrosecond);

// Beyond the sums' reach the quantile searches the distribution function.
void invBinomBillion(benchmark::State& state) {
  // The standard deviation is about 15,811, so 80 of them would mean over 1.2 million terms,
  // against 40,000 for n of a million.
  measure(state, [] { return numeryx::invBinom(0.95, kBillion, 0.5); });
}
BENCHMARK(invBinomBillion)->Unit(benchmark::kMicrosecond);

void binomCdfSmall(benchmark::State& state) {
  measure(state, [] { return numeryx::binomCdf(20, 7, 0.3); });
}
BENCHMARK(binomCdfSmall)->Unit(benchmark::kMicrosecond);

void binomCdfLargeBelowThreshold(benchmark::State& state) {
  // k + 1 just below the size from which the asymptotic expansion takes over: Boost's ibetac.
  measure(state, [] { return numeryx::binomCdf(kBillion, 9'998, 1e-5); });
}
BENCHMARK(binomCdfLargeBelowThreshold)->Unit(benchmark::kMicrosecond);

void binomPdfBillion(benchmark::State& state) {
  measure(state, [] { return numeryx::binomPdf(kBillion, kBillion / 2, 0.5); });
}
BENCHMARK(binomPdfBillion)->Unit(benchmark::kMicrosecond);

void poissonCdfMillion(benchmark::State& state) {
  measure(state, [] { return numeryx::poissonCdf(1'000'000, 1e6); });
}
BENCHMARK(poissonCdfMillion)->Unit(benchmark::kMicrosecond);

void poissonCdfQuintillion(benchmark::State& state) {
  measure(state, [] { return numeryx::poissonCdf(kQuintillion, 1e18); });
}
BENCHMARK(poissonCdfQuintillion)->Unit(benchmark::kMicrosecond);

void poissonCdfSmall(benchmark::State& state) {
  measure(state, [] { return numeryx::poissonCdf(3, 2.5); });
}
BENCHMARK(poissonCdfSmall)->Unit(benchmark::kMicrosecond);

void poissonPdfMillion(benchmark::State& state) {
  measure(state, [] { return numeryx::poissonPdf(1'000'000, 1e6); });
}
BENCHMARK(poissonPdfMillion)->Unit(benchmark::kMicrosecond);

void normalCdfTail(benchmark::State& state) {
  // The result is about 2.9e-7, while both distribution values are nearly 1, so subtracting them
  // directly would lose digits.
  measure(state, [] { return numeryx::normalCdf(5, 6, 0, 1); });
}
BENCHMARK(normalCdfTail)->Unit(benchmark::kMicrosecond);

void normalCdfNarrow(benchmark::State& state) {
  // An interval of width 1e-9 at 1 holds about 2.4e-10, again far smaller than the two values
  // whose difference it is.
  measure(state, [] { return numeryx::normalCdf(1, 1 + 1e-9, 0, 1); });
}
BENCHMARK(normalCdfNarrow)->Unit(benchmark::kMicrosecond);

void invNormTail(benchmark::State& state) {
  // The quantile is about -37; 1e-300 is still a normal double, whose range ends near 2.2e-308.
  measure(state, [] { return numeryx::standardInvNorm(1e-300); });
}
BENCHMARK(invNormTail)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
