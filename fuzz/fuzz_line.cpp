// Any UTF-16 line, lone surrogates included, through the normalisation and both evaluations
// (real and complex) in every reading: a line may fail with a message, never otherwise.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/calc_error.h"
#include "engine/expression_engine.h"
#include "engine/random_source.h"
#include "fuzz/fuzz_support.h"
#include "state/text/normalize/normalize.h"

namespace {

using namespace numeryx;

// The first byte picks the modes, the rest is the line, two bytes a unit, little-endian.
struct LineInput {
  NumberBase base;
  AngleMode angleMode;
  bool classic;
  std::u16string line;
};

LineInput readInput(const std::uint8_t* data, std::size_t size) {
  const std::uint8_t modes = size > 0 ? data[0] : 0;
  LineInput input{static_cast<NumberBase>(modes % 4),
                  static_cast<AngleMode>((modes >> 2) % 3),
                  (modes & 0x10) != 0,
                  {}};
  for (std::size_t i = 1; i + 1 < size; i += 2) {
    input.line.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
  }
  return input;
}

template <class Evaluate>
void evaluateTimed(Evaluate evaluate, const std::u16string& line) {
  const fuzz::CpuClock clock;
  try {
    evaluate();
  } catch (const CalcError&) {
  }
  fuzz::abortIfSlow(clock.elapsed(), toUtf8(line));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const LineInput input = readInput(data, size);
  const fuzz::CpuClock clock;
  const std::u16string engineLine =
      normalize(input.line, input.base, input.angleMode, input.classic);
  fuzz::abortIfSlow(clock.elapsed(), toUtf8(input.line));
  RandomSource random(1);
  VariableMap variables{{u"ans", 2}, {u"x", 3}, {u"y", -1}};
  UserFunctionMap functions{{u"f", u"x^2"}, {u"g", u"f(x)+1"}};
  const ExpressionEngine engine(input.angleMode, variables, random, functions, input.classic);
  evaluateTimed([&] { engine.evaluate(engineLine); }, engineLine);
  evaluateTimed([&] { engine.evaluateComplex(engineLine); }, engineLine);
  evaluateTimed([&] { engine.findFreeVariables(engineLine); }, engineLine);
  return 0;
}
