/*
 * Implements the built-in functions on doubles and finds them through one table sorted by name.
 * findBuiltin turns a name into an id, the position in that table, and callBuiltin uses the id to
 * check the argument count and run the entry. Entries with several accepted counts check the count
 * themselves and fill in defaults. Invalid arguments are reported by throwing EvalError, and
 * errors of the statistics functions are translated into it. Predictions also read the
 * coefficients of a regression from the variables in the call's context.
 */
#include "function_library.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "angles.h"
#include "calc_error.h"
#include "combinatorics.h"
#include "decimal_rounding.h"
#include "numeric_rules.h"
#include "random_source.h"
#include "stats/distributions.h"

namespace numeryx {
namespace {

using Args = std::span<const double>;
using Implementation = double (*)(Args, const CallContext&);

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Marked noreturn so that checks can stand as plain statements ahead of the calculation they
// protect.
[[noreturn]] void failDomain() { throw EvalError(MessageId::domain); }
[[noreturn]] void failDivisionByZero() { throw EvalError(MessageId::divisionByZero); }

// For the functions that accept several argument counts and name them in their own message.
void requireCount(Args args, std::size_t min, std::size_t max, MessageId message,
                  std::u16string_view name, std::u16string_view counts = {}) {
  if (args.size() < min || args.size() > max) {
    throw EvalError(message, std::u16string(name), std::u16string(counts));
  }
}

// Supplies defaults for trailing arguments: normalpdf(x) runs with 0 and 1 for the two left out.
double argOr(Args args, std::size_t index, double fallback) {
  return index < args.size() ? args[index] : fallback;
}

// ln and pow miss whole-number answers by one unit in the last place (the cube root of 64 is
// 3.9999999999999996, log of 1000 is 2.9999999999999996), which floor and ipart turn into a
// wrong integer. A whole number that reproduces the argument exactly is the true answer.
template <typename Reproduces>
double preferWhole(double approximation, Reproduces reproduces) {
  // A candidate counts only if putting it back gives the argument exactly, so a result that is
  // merely close to a whole number stays as it is.
  const double whole = std::round(approximation);
  if (whole != approximation && std::isfinite(whole) && reproduces(whole)) return whole;
  return approximation;
}

// Base 1 is refused because its logarithm, the divisor, is zero. For base 10 and x = 1000 the
// quotient 2.9999999999999996 rounds to 3, and 10^3 = 1000 confirms it.
double logarithm(double base, double x) {
  if (base <= 0 || base == 1 || x <= 0) failDomain();
  return preferWhole(std::log(x) / std::log(base),
                     [&](double exponent) { return power(base, exponent) == x; });
}

// Works on the magnitude and restores the sign last, since a fractional power of a negative number
// is not real: index 3 and x = -27 give 3, then -3.
double nthRoot(double index, double x) {
  if (index == 0) failDivisionByZero();
  // The fraction of the index is cut off before the parity test, so 2.5 counts as even and refuses
  // a negative x.
  const bool evenIndex = std::fmod(std::trunc(index), 2) == 0;
  if (x < 0 && evenIndex) failDomain();
  const double magnitude = std::fabs(x);
  const double root = preferWhole(power(magnitude, 1 / index),
                                  [&](double whole) { return power(whole, index) == magnitude; });
  return std::copysign(root, x);
}

// Both bounds can be drawn. They must be whole and in order, which is checked before the
// conversion to 64 bits.
double randomInteger(Args args, const CallContext& context) {
  const double low = args[0];
  const double high = args[1];
  if (low != std::round(low) || high != std::round(high)) {
    throw EvalError(MessageId::randintNeedsIntegers);
  }
  if (high < low) throw EvalError(MessageId::randintBoundsReversed);
  const std::int64_t first = roundToInt64(low);
  // Unsigned arithmetic holds every span of the signed range; the one span of 2^64 values loses
  // its top value.
  const std::uint64_t span =
      static_cast<std::uint64_t>(roundToInt64(high)) - static_cast<std::uint64_t>(first);
  // There are span + 1 values to choose from: for 1 to 6 the span is 5 and nextBelow is asked for
  // 6. The cap keeps the + 1 from wrapping to 0 at the widest span.
  const std::uint64_t offset =
      context.random.nextBelow(std::min(span, std::numeric_limits<std::uint64_t>::max() - 1) + 1);
  // Added without sign so that passing zero is no overflow: -3 with offset 5 wraps around to 2.
  return static_cast<double>(static_cast<std::int64_t>(static_cast<std::uint64_t>(first) + offset));
}

// Rounding the quotient down gives the result the sign of the divisor: mod(-7, 3) = -7 + 9 = 2 and
// mod(7, -3) = 7 - 9 = -2.
double modulo(double a, double b) {
  if (b == 0) failDivisionByZero();
  return a - b * std::floor(a / b);
}

// Negated as an unsigned number, because the lowest signed value, -2^63, has no positive
// counterpart in its own type.
std::uint64_t roundedMagnitude(double x) {
  const std::int64_t rounded = roundToInt64(x);
  const auto bits = static_cast<std::uint64_t>(rounded);
  return rounded < 0 ? 0 - bits : bits;
}

// Euclid's algorithm: 12 and 18 pass through (18, 12) and (12, 6) to (6, 0). If one number is zero
// the other is returned, and two zeros give 0.
std::uint64_t greatestCommonDivisor(std::uint64_t a, std::uint64_t b) {
  while (b != 0) a = std::exchange(b, a % b);
  return a;
}

// The product is formed in doubles: beyond 2^63 it rounds instead of wrapping around.
double leastCommonMultiple(double x, double y) {
  const std::uint64_t a = roundedMagnitude(x);
  const std::uint64_t b = roundedMagnitude(y);
  // Two zeros would make the divisor below zero. With one nonzero value the multiple is 0 as well.
  if (a == 0 || b == 0) return 0;
  // Dividing before multiplying is exact and keeps the factors small: for 4 and 6 it is 6·(4 / 2)
  // = 12.
  return static_cast<double>(b) * static_cast<double>(a / greatestCommonDivisor(a, b));
}

// Comparisons with NaN are false, so without this test the result would depend on the order of the
// arguments.
double minimum(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return kNaN;
  return b < a ? b : a;
}

double maximum(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return kNaN;
  return b > a ? b : a;
}

// ---- Regression predictions: the coefficients a to d and the model number "_regtype" that the
// last regression left among the variables.

// Numbered as the statistics flow stores them in "_regtype".
enum class RegressionModel { none, linear, quadratic, cubic, logarithmic, power, exponential };

// A missing "_regtype" reads as 0, which means no regression. The range is tested before the cast,
// so the switches below see only the enumerators; a new model needs the upper limit raised too.
RegressionModel regressionModel(const VariableReader& variables) {
  const std::int64_t type = truncateToInt64(variables.read(u"_regtype").value_or(0));
  if (type < 1 || type > 6) return RegressionModel::none;
  return static_cast<RegressionModel>(type);
}

// A coefficient of the model, or the prediction's message naming the one that is missing.
double coefficient(const VariableReader& variables, char16_t name, std::u16string_view function) {
  if (auto value = variables.read(std::u16string_view(&name, 1))) return *value;
  throw EvalError(MessageId::coefficientMissing, std::u16string(function), std::u16string(1, name));
}

// Each case reads just the coefficients its model uses, so a missing c does not disturb a linear
// prediction. In the polynomials a belongs to the highest power: a = 1, b = 2, c = 3 at x = 2 give
// 4 + 4 + 3 = 11.
double predictY(double x, const CallContext& context) {
  const VariableReader& vars = context.variables;
  const auto coef = [&](char16_t name) { return coefficient(vars, name, u"y'()"); };
  switch (regressionModel(vars)) {
    case RegressionModel::linear: {
      const double a = coef(u'a'), b = coef(u'b');
      return a * x + b;
    }
    case RegressionModel::quadratic: {
      const double a = coef(u'a'), b = coef(u'b'), c = coef(u'c');
      return a * x * x + b * x + c;
    }
    case RegressionModel::cubic: {
      const double a = coef(u'a'), b = coef(u'b'), c = coef(u'c'), d = coef(u'd');
      return a * x * x * x + b * x * x + c * x + d;
    }
    case RegressionModel::logarithmic: {
      // The logarithm needs a positive x. This is tested before the coefficients are read, so it
      // is reported ahead of a missing one.
      if (x <= 0) throw EvalError(MessageId::predictYNeedsPositiveX);
      const double a = coef(u'a'), b = coef(u'b');
      return a + b * std::log(x);
    }
    case RegressionModel::power: {
      if (x <= 0) throw EvalError(MessageId::predictYNeedsPositiveX);
      const double a = coef(u'a'), b = coef(u'b');
      return a * power(x, b);
    }
    case RegressionModel::exponential: {
      const double a = coef(u'a'), b = coef(u'b');
      return a * power(b, x);
    }
    case RegressionModel::none:
      break;
  }
  // Reached only without a usable model, as every other case returns or throws.
  throw EvalError(MessageId::predictYNeedsRegression);
}

// Solves the model's equation for x, refusing coefficients that would make it divide by zero.
// Quadratic and cubic curves can reach the same y at several x, so they end in the same error as
// no model at all.
double predictX(double y, const CallContext& context) {
  const VariableReader& vars = context.variables;
  const auto coef = [&](char16_t name) { return coefficient(vars, name, u"x'()"); };
  switch (regressionModel(vars)) {
    case RegressionModel::linear: {
      const double a = coef(u'a');
      // A level line has the same y everywhere, so no single x belongs to it.
      if (a == 0) throw EvalError(MessageId::predictXZeroA);
      const double b = coef(u'b');
      return (y - b) / a;
    }
    case RegressionModel::logarithmic: {
      const double b = coef(u'b');
      if (b == 0) throw EvalError(MessageId::predictXZeroB);
      const double a = coef(u'a');
      // Inverts y = a + b·ln x.
      return std::exp((y - a) / b);
    }
    case RegressionModel::power: {
      const double a = coef(u'a'), b = coef(u'b');
      if (a == 0 || b == 0) throw EvalError(MessageId::predictXZeroAOrB);
      // Inverts y = a·x^b: a = 2, b = 3 and y = 16 lead to the cube root of 8, which is 2.
      return power(y / a, 1 / b);
    }
    case RegressionModel::exponential: {
      const double a = coef(u'a'), b = coef(u'b');
      // b = 1 would make ln b, the divisor below, zero. Stated as what must hold and then negated,
      // so a b that is NaN fails as well.
      if (!(a != 0 && b > 0 && b != 1)) throw EvalError(MessageId::predictXInvalidParameters);
      // Inverts y = a·b^x: a = 3, b = 2 and y = 24 give ln 8 / ln 2 = 3.
      return std::log(y / a) / std::log(b);
    }
    case RegressionModel::quadratic:
    case RegressionModel::cubic:
    case RegressionModel::none:
      break;
  }
  throw EvalError(MessageId::predictXUnsupportedModel);
}

// ---- The table, sorted by name for the binary search of findBuiltin.

constexpr int kOwnCount = -1;  // the function checks its argument count itself

// One row of the table. With a fixed arity, call may index that many arguments unchecked; with
// kOwnCount it has to check first.
struct Builtin {
  std::u16string_view name;
  int arity;
  Implementation call;
};

// The row number is the function's id, so a new row shifts the ids of those after it and they must
// be looked up by name again. Names are lower case and in code unit order, where digits come
// before letters.
constexpr Builtin kBuiltins[] = {
    {u"abs", 1, [](Args x, const CallContext&) { return std::fabs(x[0]); }},
    {u"acos", 1,
     [](Args x, const CallContext& c) {
       if (x[0] < -1 || x[0] > 1) failDomain();
       return fromRadians(std::acos(x[0]), c.angleMode);
     }},
    {u"acosh", 1,
     [](Args x, const CallContext&) {
       if (x[0] < 1) failDomain();
       return std::acosh(x[0]);
     }},
    {u"asin", 1,
     [](Args x, const CallContext& c) {
       if (x[0] < -1 || x[0] > 1) failDomain();
       return fromRadians(std::asin(x[0]), c.angleMode);
     }},
    {u"asinh", 1, [](Args x, const CallContext&) { return std::asinh(x[0]); }},
    {u"atan", 1,
     [](Args x, const CallContext& c) { return fromRadians(std::atan(x[0]), c.angleMode); }},
    {u"atanh", 1,
     [](Args x, const CallContext&) {
       // The ends are excluded too, since atanh is infinite at -1 and 1.
       if (x[0] <= -1 || x[0] >= 1) failDomain();
       return std::atanh(x[0]);
     }},
    {u"binomcdf", kOwnCount,
     [](Args x, const CallContext&) {
       requireCount(x, 3, 4, MessageId::expectsArguments, u"binomcdf", u"3 oder 4");
       // The second argument goes last in the call. A fourth argument switches from the cumulative
       // value to a range.
       if (x.size() == 4) return binomRange(roundToInt64(x[0]), x[2], x[3], x[1]);
       return binomCdf(roundToInt64(x[0]), roundToInt64(x[2]), x[1]);
     }},
    {u"binompdf", 3,
     [](Args x, const CallContext&) {
       return binomPdf(roundToInt64(x[0]), roundToInt64(x[2]), x[1]);
     }},
    {u"bnot", 1, [](Args x, const CallContext&) { return static_cast<double>(~toInt32(x[0])); }},
    {u"btwos", 1, [](Args x, const CallContext&) { return -static_cast<double>(toInt32(x[0])); }},
    {u"cos", 1, [](Args x, const CallContext& c) { return cosInMode(x[0], c.angleMode); }},
    {u"cosh", 1, [](Args x, const CallContext&) { return std::cosh(x[0]); }},
    {u"dms", 1, [](Args x, const CallContext&) { return x[0]; }},
    {u"exp", 1, [](Args x, const CallContext&) { return std::exp(x[0]); }},
    {u"fact", 1, [](Args x, const CallContext&) { return factorial(x[0]); }},
    {u"fpart", 1, [](Args x, const CallContext&) { return x[0] - std::trunc(x[0]); }},
    {u"gcd", 2,
     [](Args x, const CallContext&) {
       // Converted in a statement of its own so that the first argument is handled before the
       // second; the order within one argument list is not fixed.
       const std::uint64_t a = roundedMagnitude(x[0]);
       return static_cast<double>(greatestCommonDivisor(a, roundedMagnitude(x[1])));
     }},
    {u"intf", 1, [](Args x, const CallContext&) { return std::floor(x[0]); }},
    {u"invbinom", 3,
     [](Args x, const CallContext&) { return invBinom(x[0], roundToInt64(x[1]), x[2]); }},
    {u"invnorm", kOwnCount,
     [](Args x, const CallContext&) {
       requireCount(x, 1, 3, MessageId::expectsArguments, u"invnorm", u"1..3");
       // Shifts and scales the standard quantile, with 0 and 1 as defaults for shift and scale.
       return argOr(x, 1, 0) + argOr(x, 2, 1) * standardInvNorm(x[0]);
     }},
    {u"ipart", 1, [](Args x, const CallContext&) { return std::trunc(x[0]); }},
    {u"lcm", 2, [](Args x, const CallContext&) { return leastCommonMultiple(x[0], x[1]); }},
    {u"ln", 1,
     [](Args x, const CallContext&) {
       if (x[0] <= 0) failDomain();
       return std::log(x[0]);
     }},
    {u"log", kOwnCount,
     [](Args x, const CallContext&) {
       requireCount(x, 1, 2, MessageId::expectsOneOrTwoArguments, u"log");
       // With two arguments the base comes first: log(2, 8) is 3.
       return x.size() == 1 ? logarithm(10, x[0]) : logarithm(x[0], x[1]);
     }},
    {u"max", 2, [](Args x, const CallContext&) { return maximum(x[0], x[1]); }},
    {u"min", 2, [](Args x, const CallContext&) { return minimum(x[0], x[1]); }},
    {u"mod", 2, [](Args x, const CallContext&) { return modulo(x[0], x[1]); }},
    {u"ncr", 2, [](Args x, const CallContext&) { return combinations(x[0], x[1]); }},
    {u"normalcdf", kOwnCount,
     [](Args x, const CallContext&) {
       requireCount(x, 2, 4, MessageId::expectsArguments, u"normalcdf", u"2..4");
       return normalCdf(x[0], x[1], argOr(x, 2, 0), argOr(x, 3, 1));
     }},
    {u"normalpdf", kOwnCount,
     [](Args x, const CallContext&) {
       requireCount(x, 1, 3, MessageId::expectsArguments, u"normalpdf", u"1..3");
       return normalPdf(x[0], argOr(x, 1, 0), argOr(x, 2, 1));
     }},
    {u"not", 1, [](Args x, const CallContext&) { return static_cast<double>(~toInt32(x[0])); }},
    {u"npr", 2, [](Args x, const CallContext&) { return permutations(x[0], x[1]); }},
    {u"nthroot", 2, [](Args x, const CallContext&) { return nthRoot(x[0], x[1]); }},
    {u"p2r_x", 2, [](Args x, const CallContext& c) { return x[0] * cosInMode(x[1], c.angleMode); }},
    {u"p2r_y", 2, [](Args x, const CallContext& c) { return x[0] * sinInMode(x[1], c.angleMode); }},
    {u"poissoncdf", kOwnCount,
     [](Args x, const CallContext&) {
       requireCount(x, 2, 3, MessageId::expectsArguments, u"poissoncdf", u"2 oder 3");
       // poissonRange takes the first argument first, whereas poissonCdf takes it last.
       if (x.size() == 3) return poissonRange(x[0], x[1], x[2]);
       return poissonCdf(roundToInt64(x[1]), x[0]);
     }},
    {u"poissonpdf", 2,
     [](Args x, const CallContext&) { return poissonPdf(roundToInt64(x[1]), x[0]); }},
    {u"r2p_r", 2, [](Args x, const CallContext&) { return std::hypot(x[0], x[1]); }},
    {u"r2p_t", 2,
     [](Args x, const CallContext& c) { return fromRadians(std::atan2(x[1], x[0]), c.angleMode); }},
    {u"randint", 2, randomInteger},
    {u"round", 2,
     [](Args x, const CallContext&) { return roundToDecimals(x[0], truncateToInt64(x[1])); }},
    {u"sin", 1, [](Args x, const CallContext& c) { return sinInMode(x[0], c.angleMode); }},
    {u"sinh", 1, [](Args x, const CallContext&) { return std::sinh(x[0]); }},
    {u"sqrt", 1,
     [](Args x, const CallContext&) {
       if (x[0] < 0) failDomain();
       return std::sqrt(x[0]);
     }},
    {u"tan", 1, [](Args x, const CallContext& c) { return tanInMode(x[0], c.angleMode); }},
    {u"tanh", 1, [](Args x, const CallContext&) { return std::tanh(x[0]); }},
    {u"xpr", 1, [](Args x, const CallContext& c) { return predictX(x[0], c); }},
    {u"ypr", 1, [](Args x, const CallContext& c) { return predictY(x[0], c); }},
};

// Stops the build when a row is out of order, because the binary search would then miss names that
// are present.
static_assert(std::ranges::is_sorted(kBuiltins, {}, &Builtin::name));

// to_string yields only ASCII digits here, so copying character by character into UTF-16 is
// enough.
EvalError arityError(const Builtin& builtin) {
  const std::string count = std::to_string(builtin.arity);
  return EvalError(MessageId::wrongArgumentCount, std::u16string(builtin.name),
                   std::u16string(count.begin(), count.end()));
}

}  // namespace

// The search gives the first name not below the one asked for, so equality must still be tested:
// "sinx" lands on "sqrt" and yields none. Upper-case letters do not match.
std::optional<BuiltinId> findBuiltin(std::u16string_view lowerCaseName) {
  const auto* found = std::ranges::lower_bound(kBuiltins, lowerCaseName, {}, &Builtin::name);
  if (found == std::end(kBuiltins) || found->name != lowerCaseName) return std::nullopt;
  return static_cast<BuiltinId>(found - std::begin(kBuiltins));
}

// The views point to string literals and stay valid for the whole program; the names come in table
// order.
std::vector<std::u16string_view> builtinNames() {
  std::vector<std::u16string_view> names;
  for (const Builtin& builtin : kBuiltins) names.push_back(builtin.name);
  return names;
}

// The id is used as an index without a check, so it must come from findBuiltin.
double callBuiltin(BuiltinId id, std::span<const double> args, const CallContext& context) {
  const Builtin& builtin = kBuiltins[id];
  if (builtin.arity != kOwnCount && args.size() != static_cast<std::size_t>(builtin.arity)) {
    throw arityError(builtin);
  }
  // Callers thus handle a statistics failure like any other EvalError, with its cause as the
  // message.
  try {
    return builtin.call(args, context);
  } catch (const StatComputeError& error) {
    throw EvalError(error.cause());
  }
}

}  // namespace numeryx
