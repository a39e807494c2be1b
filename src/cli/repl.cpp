/*
 * Evaluates lines directly with the expression engine, without a controller, and prints each value
 * or error. The variables and the random source live as long as the loop, while the engine is
 * built anew for each line. A line that throws CalcError leaves ans as it was, since ans is set
 * only after the evaluation has returned.
 */
#include "repl.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <string>

#include "engine/calc_error.h"
#include "engine/expression_engine.h"
#include "engine/utf8.h"

namespace numeryx {
namespace {

std::string shortestText(double value) {
  // The shortest round-trip form of a double takes at most 24 characters, so 32 suffice and the
  // error code needs no check.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string complexText(const Complex& value) {
  const double im = std::abs(value.im) < 1e-12 ? 0 : value.im;
  // A tiny real part is dropped only beside an imaginary one: 1e-13+2i prints as 2i, but 1e-13
  // alone stays 1e-13.
  const double re = std::abs(value.re) < 1e-12 && im != 0 ? 0 : value.re;
  if (im == 0) return shortestText(re);
  // A factor of one is left out, so 2-1i prints as 2-i; the sign is added below.
  const std::string imaginary = (std::abs(im) == 1 ? "" : shortestText(std::abs(im))) + "i";
  if (re == 0) return (im < 0 ? "-" : "") + imaginary;
  return shortestText(re) + (im < 0 ? "-" : "+") + imaginary;
}

std::string escapedLineBreaks(const std::u16string& message) {
  std::string text = toUtf8(message);
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) {
    text.replace(at, 1, "\\n");
  }
  return text;
}

}  // namespace

void runRepl(std::istream& in, std::ostream& out, const ReplOptions& options, bool prompt) {
  RandomSource random;
  VariableMap variables{{u"x", 0}, {u"y", 0}, {u"z", 0}, {u"t", 0},  {u"a", 0},
                        {u"b", 0}, {u"c", 0}, {u"d", 0}, {u"ans", 0}};
  std::string line;
  while ((prompt && out << "> " << std::flush), std::getline(in, line)) {
    const ExpressionEngine engine(options.angleMode, variables, random, {}, options.classic);
    try {
      if (options.complex) {
        const Complex value = engine.evaluateComplex(fromUtf8(line));
        variables.set(u"ans", value.re);
        out << complexText(value) << '\n';
      } else {
        const double value = engine.evaluate(fromUtf8(line));
        variables.set(u"ans", value);
        out << shortestText(value) << '\n';
      }
    } catch (const CalcError& error) {
      out << "Error: " << escapedLineBreaks(error.message()) << '\n';
    }
  }
}

}  // namespace numeryx
