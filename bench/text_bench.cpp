/*
 * Times the text side of the calculator: normalising an input line, finding the template around a
 * position, and formatting a number. Most benchmarks build a line of about 10,000 characters
 * before the loop, so that only the calls under test are timed. A cost that grows faster than the
 * length of the line or the depth of its nesting shows up clearly at this size.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "state/format/number_format.h"
#include "state/text/input_text.h"
#include "state/text/normalize/normalize.h"

namespace {

// A 10,000-character line of what the keys produce: templates, symbols, implicit products,
// conversions and infix words, repeated.
std::u16string typicalLine() {
  const std::u16string piece =
      u"frac(2π,3)+mfrac(1,2,▯)×√(8)-Σ(k=1,10,k^2)÷sin⁻¹(0.5)+2x(3) nCr 2+30°15'+E5+";
  std::u16string line;
  while (line.size() < 10000) line += piece;
  // The loop above overshoots by less than one piece; cutting to exactly 10,000 may end the line
  // in the middle of a piece.
  line.resize(10000);
  return line;
}

void BM_NormalizeTenThousandCharacters(benchmark::State& state) {
  const std::u16string line = typicalLine();
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        numeryx::normalize(line, numeryx::NumberBase::dec, numeryx::AngleMode::deg));
  }
  // The size counts UTF-16 units, so the bytes per second in the report read as characters per
  // second.
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(line.size()));
}
BENCHMARK(BM_NormalizeTenThousandCharacters)->Unit(benchmark::kMicrosecond);

void BM_NormalizeTenThousandCharactersInHex(benchmark::State& state) {
  const std::u16string line = typicalLine();
  for (auto _ : state) {
    // The same line in another base and angle mode, for comparison with the decimal run; the E5 in
    // it is also a pair of hex digits.
    benchmark::DoNotOptimize(
        numeryx::normalize(line, numeryx::NumberBase::hex, numeryx::AngleMode::rad));
  }
}
BENCHMARK(BM_NormalizeTenThousandCharactersInHex)->Unit(benchmark::kMicrosecond);

// Every finder once at the middle of the line, as a key press runs them.
void BM_FindersOnTenThousandCharacters(benchmark::State& state) {
  const std::u16string line = typicalLine();
  // Position 5000, far from both ends, so a finder that scans either way has a long stretch of
  // text available.
  const int middle = static_cast<int>(line.size() / 2);
  for (auto _ : state) {
    benchmark::DoNotOptimize(numeryx::findEnclosingFrac(line, middle));
    benchmark::DoNotOptimize(numeryx::findEnclosingMfrac(line, middle));
    benchmark::DoNotOptimize(numeryx::findEnclosingAbs(line, middle));
    benchmark::DoNotOptimize(numeryx::findEnclosingMathTemplate(line, middle));
    benchmark::DoNotOptimize(numeryx::currentMathTemplateDepth(line, middle));
    benchmark::DoNotOptimize(numeryx::currentPowerDepth(line, middle));
    benchmark::DoNotOptimize(numeryx::currentSlotStart(line, middle));
  }
}
BENCHMARK(BM_FindersOnTenThousandCharacters)->Unit(benchmark::kMicrosecond);

// 1250 nested fractions in 10,000 characters.
void BM_NormalizeDeeplyNestedFractions(benchmark::State& state) {
  // Two levels would read frac(frac(1,2),2). With 1250 levels the length is 6250 + 1 + 3750 =
  // 10,001 characters, and the brackets balance.
  std::u16string line;
  for (int i = 0; i < 1250; ++i) line += u"frac(";
  line += u"1";
  for (int i = 0; i < 1250; ++i) line += u",2)";
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        numeryx::normalize(line, numeryx::NumberBase::dec, numeryx::AngleMode::deg));
  }
}
BENCHMARK(BM_NormalizeDeeplyNestedFractions)->Unit(benchmark::kMicrosecond);

void BM_FormatNumber(benchmark::State& state) {
  const numeryx::FormatOptions options{};
  double x = 1.0 / 3;
  for (auto _ : state) {
    benchmark::DoNotOptimize(numeryx::formatNumber(x, options));
    // Changes the number a little each time, so successive calls get different digits; after
    // 10,000 iterations x has grown by a factor of about 2.7.
    x *= 1.0001;
  }
}
BENCHMARK(BM_FormatNumber);

}  // namespace

BENCHMARK_MAIN();
