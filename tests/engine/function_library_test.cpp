/*
 * Calls the built-in functions directly, by name and with ready argument lists, without parsing a
 * line. Evaluation supplies what a call needs: its call method looks the name up, wraps the
 * variables in a MapReader and runs the function, and its failureOf turns an EvalError into its
 * message. Tables then check exact values, values within rounding, messages and the order of
 * checks, argument counts, NaN handling and predictions from stored regression coefficients. Cases
 * are traced by name and arguments, so a mismatch identifies its table row.
 */
#include "engine/function_library.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/calc_error.h"
#include "engine/random_source.h"
#include "engine/variable_map.h"

namespace numeryx {
namespace {

// The shortest decimals that read back as the doubles nearest to π and e.
constexpr double kPi = 3.141592653589793;
constexpr double kE = 2.718281828459045;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// Short names let a table row end in a bare mode.
constexpr auto deg = AngleMode::deg;
constexpr auto rad = AngleMode::rad;
constexpr auto grad = AngleMode::grad;

// Gives the library read access to a VariableMap through the VariableReader interface. It holds a
// reference, so the map must outlive it; Evaluation::call keeps to that by building the reader on
// the stack for a single call.
class MapReader final : public VariableReader {
 public:
  explicit MapReader(const VariableMap& map) : map_(map) {}
  std::optional<double> read(std::u16string_view name) const override { return map_.find(name); }

 private:
  const VariableMap& map_;
};

// One evaluation's surroundings: the angle mode, the variables and a seeded generator.
struct Evaluation {
  // Both arguments have defaults, but a caller that passes variables must also pass the mode,
  // since the map comes second.
  explicit Evaluation(AngleMode angleMode = deg, VariableMap variableMap = {})
      : mode(angleMode), variables(std::move(variableMap)) {}

  AngleMode mode;
  VariableMap variables;
  RandomSource random{20261215};

  // An unknown name throws std::invalid_argument and not EvalError. failureOf does not catch that,
  // so a misspelt table row fails the test loudly instead of looking like a calculator message.
  double call(std::u16string_view name, const std::vector<double>& args) {
    const std::optional<BuiltinId> id = findBuiltin(name);
    if (!id)
      throw std::invalid_argument("not a built-in: " +
                                  testing::PrintToString(std::u16string(name)));
    const MapReader reader(variables);
    return callBuiltin(*id, args, {mode, random, reader});
  }

  std::u16string failureOf(std::u16string_view name, const std::vector<double>& args) {
    try {
      call(name, args);
    } catch (const EvalError& error) {
      return error.message();
    }
    // A marker that matches no expected message, so a call that succeeds by mistake is reported as
    // a mismatch.
    return u"(no failure)";
  }
};

// The name goes through PrintToString because narrow streams do not print UTF-16 text. The result
// reads like a call, with the arguments separated by commas.
std::string describe(std::u16string_view name, const std::vector<double>& args) {
  testing::Message message;
  message << testing::PrintToString(std::u16string(name)) << "(";
  for (std::size_t i = 0; i < args.size(); ++i) message << (i ? ", " : "") << args[i];
  return message.GetString() + ")";
}

struct ValueCase {
  std::u16string_view name;
  std::vector<double> args;
  double expected;
  AngleMode mode = deg;
};

// The expected doubles must be hit exactly. 2.675 is stored slightly below its decimal value, yet
// must round to 2.68, so rounding follows the decimal digits and takes halves away from zero. A
// fractional digit count is cut off: -2.9 acts as -2 and turns 1250 into 1300. mod takes the sign
// of the divisor, so -7 mod 3 is 2.
TEST(FunctionLibraryTest, ComputesExactValues) {
  // Counts must not go through factorials: 171! exceeds the double range, yet ncr(171,1) is 171.
  // Bit functions round first and then keep the low 32 bits: not 2.5 is not 3 = -4, and btwos of
  // 2^32+7 is -7. Negating -2147483648 gives 2147483648, which does not fit a signed 32-bit word,
  // so the negation needs a wider type.
  const ValueCase cases[] = {
      // Angles: exact at whole quarter turns, in every direction of conversion.
      {u"sin", {30}, 0.5},
      {u"sin", {100}, 1, grad},
      {u"sin", {0}, 0, rad},
      {u"sin", {180}, 0},
      {u"sin", {360e6}, 0},
      {u"cos", {90}, 0},
      {u"cos", {180}, -1},
      {u"tan", {180}, 0},
      {u"asin", {1}, 90},
      {u"asin", {1}, 100, grad},
      {u"acos", {0}, 100, grad},
      {u"acos", {-1}, 180},
      {u"atan", {1}, 45},
      // Rectangular and polar coordinates in the current angle mode.
      {u"r2p_r", {3, 4}, 5},
      {u"r2p_r", {-3, -4}, 5},
      {u"r2p_t", {-1, 0}, 180},
      {u"r2p_t", {-1, 0}, 200, grad},
      {u"r2p_t", {0, 1}, 90},
      {u"r2p_t", {1, -1}, -45},
      {u"p2r_x", {2, 90}, 0},
      {u"p2r_y", {2, 90}, 2},
      {u"p2r_x", {2, 180}, -2},
      {u"p2r_y", {2, 300}, -2, grad},
      // Hyperbolic functions keep their digits where the textbook formulas cancel.
      {u"sinh", {1e-9}, 1e-9},
      {u"atanh", {1e-10}, 1e-10},
      {u"tanh", {800}, 1},
      {u"cosh", {0}, 1},
      {u"acosh", {1}, 0},
      // Logarithms and roots give whole answers whole.
      {u"log", {100}, 2},
      {u"log", {1000}, 3},
      {u"log", {0.001}, -3},
      {u"log", {2, 8}, 3},
      {u"log", {5, 125}, 3},
      {u"log", {3, 243}, 5},
      {u"log", {2, 0.125}, -3},
      {u"ln", {1}, 0},
      {u"exp", {0}, 1},
      {u"sqrt", {16}, 4},
      {u"nthroot", {2, 9}, 3},
      {u"nthroot", {3, -27}, -3},
      {u"nthroot", {3, 64}, 4},
      {u"nthroot", {3, 1000}, 10},
      {u"nthroot", {0.5, 4}, 16},
      // Combinatorics.
      {u"fact", {5}, 120},
      {u"ncr", {5, 2}, 10},
      {u"npr", {5, 2}, 20},
      {u"ncr", {49, 6}, 13983816},
      {u"npr", {45, 6}, 5864443200},
      // Exact for every n, rounded once (the quotient of factorials is neither).
      {u"ncr", {200, 2}, 19900},
      {u"npr", {1000, 2}, 999000},
      {u"ncr", {171, 1}, 171},
      {u"ncr", {0, 0}, 1},
      {u"ncr", {2, 5}, 0},
      {u"npr", {2, 5}, 0},
      {u"ncr", {56, 24}, 4355031703297275},
      {u"ncr", {60, 30}, 1.1826458156486142e17},
      {u"ncr", {1e15, 3}, 1.6666666666666617e44},
      {u"npr", {1e15, 3}, 9.99999999999997e44},
      {u"ncr", {9007199254740994, 2}, 4.056481920730336e31},
      {u"ncr", {1029, 514}, 1.429820686498904e308},
      {u"npr", {170, 170}, 7.257415615307999e306},
      // Rounding and integer parts.
      {u"round", {2.675, 2}, 2.68},
      {u"round", {1.005, 2}, 1.01},
      {u"round", {-2.5, 0}, -3},
      {u"round", {1234, -2}, 1200},
      {u"round", {2.7, 0.9}, 3},
      {u"round", {1250, -2.9}, 1300},
      {u"ipart", {-2.7}, -2},
      {u"fpart", {-2.5}, -0.5},
      {u"intf", {-2.7}, -3},
      {u"abs", {-3}, 3},
      {u"min", {2, -5}, -5},
      {u"max", {2, -5}, 2},
      {u"min", {kInf, 5}, 5},
      {u"dms", {1.5}, 1.5},
      // Remainders, divisors and multiples.
      {u"mod", {-7, 3}, 2},
      {u"mod", {7, -3}, -2},
      {u"mod", {7.5, 2}, 1.5},
      {u"gcd", {12, 18}, 6},
      {u"gcd", {-12, 18.4}, 6},
      {u"gcd", {0, 5}, 5},
      {u"gcd", {0, 0}, 0},
      {u"lcm", {4, 6}, 12},
      {u"lcm", {-4, 6.4}, 12},
      {u"lcm", {0, 5}, 0},
      {u"lcm", {4e18, 3}, 1.2e19},
      // Bits of the low 32-bit word.
      {u"not", {0}, -1},
      {u"not", {5}, -6},
      {u"bnot", {5}, -6},
      {u"not", {4294967296}, -1},
      {u"not", {2.5}, -4},
      {u"btwos", {5}, -5},
      {u"btwos", {-2147483648.0}, 2147483648.0},
      {u"btwos", {4294967296 + 7}, -7},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(describe(c.name, c.args));
    Evaluation evaluation(c.mode);
    const double actual = evaluation.call(c.name, c.args);
    EXPECT_EQ(actual, c.expected);
    // Negative zero compares equal to zero, so the check above would let it pass; the sign bit is
    // tested separately because it would show as "-0" or flip the sign of a later division.
    if (c.expected == 0) {
      EXPECT_FALSE(std::signbit(actual));
    }
  }
}

TEST(FunctionLibraryTest, ComputesValuesWithinRounding) {
  // These may differ from the expected double by up to 4 units in the last place. fpart(-2.7)
  // needs that, since the subtraction leaves about -0.7000000000000002. Two cases rule out
  // textbook formulas: squaring 1e200 overflows, and for asinh(-1e8) the sum x+√(x²+1) cancels to
  // 0 in doubles.
  const ValueCase cases[] = {
      {u"asin", {1}, kPi / 2, rad},
      {u"acos", {0.5}, 60},
      {u"r2p_t", {-1, 0}, kPi, rad},
      {u"p2r_y", {2, kPi / 6}, 1, rad},
      {u"sin", {10}, 0.17364817766693033},
      {u"asinh", {-1e8}, -19.11382792451231},
      {u"r2p_r", {1e200, 1e200}, 1.414213562373095e200},
      {u"fpart", {-2.7}, -0.7},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(describe(c.name, c.args));
    Evaluation evaluation(c.mode);
    EXPECT_DOUBLE_EQ(evaluation.call(c.name, c.args), c.expected);
  }
}

struct FailureCase {
  std::u16string_view name;
  std::vector<double> args;
  std::u16string_view message;
  AngleMode mode = deg;
};

// Several rows break two rules at once to pin down which is reported: asin(2,2) has a wrong count
// and a value outside the domain, and randint(1.5,0) has a fractional bound and reversed bounds.
TEST(FunctionLibraryTest, ReportsFailuresWithTheCalculatorsMessages) {
  // The limit for counts sits between two neighbouring rows of the tables: ncr(1029,514) is about
  // 1.43e308 and fits, while ncr(1030,515) is exactly twice that, about 2.86e308, and passes the
  // largest double near 1.80e308. ncr(1e300,1e150) has to be refused early, as multiplying out
  // 1e150 factors would not finish. A base of 1 is outside the domain of log because its
  // logarithm, the divisor, is 0.
  const FailureCase cases[] = {
      // The count is tested before the domain.
      {u"sin", {1, 2}, u"sin erwartet 1 Argument(e)"},
      {u"asin", {2, 2}, u"asin erwartet 1 Argument(e)"},
      {u"log", {}, u"log erwartet 1 oder 2 Argumente"},
      {u"log", {1, 2, 3}, u"log erwartet 1 oder 2 Argumente"},
      {u"normalpdf", {}, u"normalpdf erwartet 1..3 Argumente"},
      {u"normalpdf", {0, 0, 1, 1}, u"normalpdf erwartet 1..3 Argumente"},
      {u"normalcdf", {0}, u"normalcdf erwartet 2..4 Argumente"},
      {u"normalcdf", {0, 1, 0, 1, 1}, u"normalcdf erwartet 2..4 Argumente"},
      {u"invnorm", {}, u"invnorm erwartet 1..3 Argumente"},
      {u"invnorm", {0.5, 0, 1, 1}, u"invnorm erwartet 1..3 Argumente"},
      // Domains.
      {u"asin", {2}, u"Definitionsbereich"},
      {u"acos", {-1.5}, u"Definitionsbereich"},
      {u"acosh", {0.5}, u"Definitionsbereich"},
      {u"atanh", {1}, u"Definitionsbereich"},
      {u"atanh", {-1}, u"Definitionsbereich"},
      {u"ln", {0}, u"Definitionsbereich"},
      {u"log", {0}, u"Definitionsbereich"},
      {u"log", {1, 5}, u"Definitionsbereich"},
      {u"log", {-2, 4}, u"Definitionsbereich"},
      {u"log", {2, -4}, u"Definitionsbereich"},
      {u"sqrt", {-1}, u"Definitionsbereich"},
      {u"nthroot", {2, -4}, u"Definitionsbereich"},
      {u"nthroot", {2.9, -4}, u"Definitionsbereich"},
      {u"tan", {90}, u"Definitionsbereich"},
      {u"tan", {-270}, u"Definitionsbereich"},
      {u"tan", {100}, u"Definitionsbereich", grad},
      {u"nthroot", {0, 5}, u"Division\nby 0"},
      {u"mod", {7, 0}, u"Division\nby 0"},
      {u"ncr", {-1, 0}, u"Fakultaet nur fuer ganze Zahlen >= 0"},
      {u"ncr", {5, 2.5}, u"Fakultaet nur fuer ganze Zahlen >= 0"},
      {u"npr", {2.5, 1}, u"Fakultaet nur fuer ganze Zahlen >= 0"},
      {u"npr", {5, -1}, u"Fakultaet nur fuer ganze Zahlen >= 0"},
      // Only a count beyond the double range is too large.
      {u"ncr", {1030, 515}, u"Wert zu gross"},
      {u"ncr", {1e300, 1e150}, u"Wert zu gross"},
      {u"npr", {171, 171}, u"Wert zu gross"},
      {u"npr", {1e300, 2}, u"Wert zu gross"},
      {u"ncr", {kInf, 1}, u"Wert zu gross"},
      // randint tests its bounds for whole numbers before their order.
      {u"randint", {1.5, 3}, u"randint: ganzzahlige Argumente"},
      {u"randint", {1.5, 0}, u"randint: ganzzahlige Argumente"},
      {u"randint", {6, 1}, u"randint: B muss ≥ A sein"},
      // Failures of the distributions keep their text.
      {u"normalpdf", {0, 0, 0}, u"sigma > 0 erforderlich"},
      {u"normalcdf", {0, 1, 0, -1}, u"sigma > 0 erforderlich"},
      {u"invnorm", {1}, u"invNorm: p in (0,1)"},
      {u"binompdf", {-1, 0.5, 0}, u"n >= 0 erforderlich"},
      {u"binompdf", {5, 1.5, 2}, u"p in [0,1] erforderlich"},
      {u"poissonpdf", {-1, 2}, u"mu >= 0 erforderlich"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(describe(c.name, c.args));
    Evaluation evaluation(c.mode);
    EXPECT_EQ(evaluation.failureOf(c.name, c.args), c.message);
  }
}

TEST(FunctionLibraryTest, EveryFixedCountFunctionNamesItselfAndItsCount) {
  // Functions with a variable count, such as log and normalpdf, have messages of another form and
  // are tested in the failure table.
  const std::pair<std::u16string_view, int> arities[] = {
      {u"sin", 1},        {u"cos", 1},   {u"tan", 1},   {u"asin", 1},     {u"acos", 1},
      {u"atan", 1},       {u"sinh", 1},  {u"cosh", 1},  {u"tanh", 1},     {u"asinh", 1},
      {u"acosh", 1},      {u"atanh", 1}, {u"ln", 1},    {u"exp", 1},      {u"sqrt", 1},
      {u"nthroot", 2},    {u"abs", 1},   {u"fact", 1},  {u"ncr", 2},      {u"npr", 2},
      {u"randint", 2},    {u"round", 2}, {u"ipart", 1}, {u"fpart", 1},    {u"intf", 1},
      {u"min", 2},        {u"max", 2},   {u"mod", 2},   {u"gcd", 2},      {u"lcm", 2},
      {u"dms", 1},        {u"xpr", 1},   {u"ypr", 1},   {u"binompdf", 3}, {u"invbinom", 3},
      {u"poissonpdf", 2}, {u"not", 1},   {u"bnot", 1},  {u"btwos", 1},    {u"r2p_r", 2},
      {u"r2p_t", 2},      {u"p2r_x", 2}, {u"p2r_y", 2},
  };
  for (const auto& [name, arity] : arities) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(name)));
    Evaluation evaluation;
    // Adding the count to u'0' yields its digit, which works for counts up to 9; the cast is
    // needed because the sum is an int.
    const std::u16string expected = std::u16string(name) + u" erwartet " +
                                    static_cast<char16_t>(u'0' + arity) + u" Argument(e)";
    // Parentheses select the constructor for a number of copies: an arity of 2 gives three
    // arguments of 2.0. Braces would make a list of two values instead. That 2.0 lies outside the
    // domain of asin does not matter, since the count is checked first.
    EXPECT_EQ(evaluation.failureOf(name, std::vector<double>(arity + 1, 2.0)), expected);
    // One-argument functions are tried here with too many arguments but not with none.
    if (arity > 1) {
      EXPECT_EQ(evaluation.failureOf(name, std::vector<double>(arity - 1, 2.0)), expected);
    }
  }
}

// The whole name must match: neither the beginning "si" nor the longer "sinhh" finds anything.
// Upper case is not folded here, so a caller has to lower the name first. sum and prod are not
// library functions, since they need an unevaluated body and not a list of numbers.
TEST(FunctionLibraryTest, FindsOnlyLowerCaseLibraryNames) {
  for (std::u16string_view name : {u"sin", u"abs", u"ypr", u"log", u"normalcdf", u"p2r_x"}) {
    EXPECT_TRUE(findBuiltin(name).has_value()) << testing::PrintToString(std::u16string(name));
  }
  for (std::u16string_view name : {u"SIN", u"foo", u"sum", u"prod", u"", u"si", u"sinhh", u"pi"}) {
    EXPECT_FALSE(findBuiltin(name).has_value()) << testing::PrintToString(std::u16string(name));
  }
}

// Comparisons with NaN are false, so a domain test has to ask whether the argument is outside, as
// in x < 0. Asking whether it is not inside would turn NaN into a failure. min and max get NaN in
// different positions because std::fmin and std::fmax would return the other number.
TEST(FunctionLibraryTest, NaNArgumentsPassDomainTests) {
  const std::pair<std::u16string_view, std::vector<double>> calls[] = {
      {u"asin", {kNaN}},   {u"acosh", {kNaN}},  {u"atanh", {kNaN}}, {u"ln", {kNaN}},
      {u"log", {kNaN}},    {u"log", {kNaN, 8}}, {u"sqrt", {kNaN}},  {u"nthroot", {2, kNaN}},
      {u"min", {kNaN, 1}}, {u"max", {1, kNaN}}, {u"tan", {kNaN}},   {u"round", {kNaN, 2}},
  };
  for (const auto& [name, args] : calls) {
    SCOPED_TRACE(describe(name, args));
    Evaluation evaluation;
    EXPECT_TRUE(std::isnan(evaluation.call(name, args)));
  }
}

TEST(FunctionLibraryTest, RandintDrawsEveryWholeNumberOfItsRange) {
  Evaluation evaluation;
  std::set<double> seen;
  // With six equally likely values, the chance of missing a given one in 600 draws is (5/6)^600,
  // below 1e-47. The set also exposes a value outside the range or a fractional one.
  for (int draw = 0; draw < 600; ++draw) seen.insert(evaluation.call(u"randint", {-2, 3}));
  EXPECT_EQ(seen, (std::set<double>{-2, -1, 0, 1, 2, 3}));
  // Equal bounds are valid and leave a single possible result.
  EXPECT_EQ(evaluation.call(u"randint", {3, 3}), 3);
}

// Missing parameters mean 0 and standard deviation 1, so normalpdf(0) is 1/√(2π). Fractional
// counts are rounded with halves going up: binomcdf(5,0.5,1.5) counts up to 2 and gives
// (1+5+10)/32 = 0.5, where cutting off would give 6/32. poissonpdf(2,2.5) likewise uses 3 and not
// 2.
TEST(FunctionLibraryTest, DistributionsGetTheirDefaultsAndRoundedCounts) {
  const ValueCase cases[] = {
      {u"normalpdf", {0}, 0.3989422804014327},
      {u"normalpdf", {1, 1, 2}, 0.19947114020071635},
      {u"normalcdf", {-1, 1}, 0.6826894921370859},
      {u"invnorm", {0.5}, 0},
      {u"invnorm", {0.5, 10, 2}, 10},
      {u"invnorm", {0.975, 10, 2}, 10 + 2 * 1.959963984540054},
      {u"binompdf", {5, 0.5, 2}, 0.3125},
      {u"binompdf", {4.5, 0.5, 2.5}, 0.3125},
      {u"binomcdf", {5, 0.5, 1.5}, 0.5},
      {u"poissonpdf", {2, 2.5}, 0.18044704431548358},
      {u"poissoncdf", {2, 0.4}, 0.1353352832366127},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(describe(c.name, c.args));
    Evaluation evaluation;
    EXPECT_DOUBLE_EQ(evaluation.call(c.name, c.args), c.expected);
  }
}

// The variables stand in for what a regression leaves behind: the model number in _regtype and its
// coefficients under a to d.
struct PredictionCase {
  VariableMap variables;
  std::u16string_view name;
  double argument;
  double expected;
};

// The rows fix the formula per model number. 1 is a·x+b, 2 and 3 are the quadratic and the cubic
// with the highest power first, 4 is a+b·ln x, 5 is a·x^b and 6 is a·b^x. The cubic at 2 gives
// 8+8+6+4 = 26. A model number of 1.9 is cut to 1; rounding it to 2 would ask for a c that is not
// there. The xpr rows reverse the ypr rows beside them.
TEST(FunctionLibraryTest, PredictsFromTheLastRegression) {
  const PredictionCase cases[] = {
      {{{u"_regtype", 1}, {u"a", 2}, {u"b", 1}}, u"ypr", 3, 7},
      {{{u"_regtype", 1}, {u"a", 2}, {u"b", 1}}, u"xpr", 7, 3},
      {{{u"_regtype", 1.9}, {u"a", 2}, {u"b", 1}}, u"ypr", 3, 7},
      {{{u"_regtype", 2}, {u"a", 1}, {u"b", 2}, {u"c", 3}}, u"ypr", 2, 11},
      {{{u"_regtype", 3}, {u"a", 1}, {u"b", 2}, {u"c", 3}, {u"d", 4}}, u"ypr", 2, 26},
      {{{u"_regtype", 4}, {u"a", 1}, {u"b", 2}}, u"ypr", kE, 3},
      {{{u"_regtype", 4}, {u"a", 1}, {u"b", 2}}, u"xpr", 3, kE},
      {{{u"_regtype", 5}, {u"a", 2}, {u"b", 3}}, u"ypr", 2, 16},
      {{{u"_regtype", 5}, {u"a", 2}, {u"b", 3}}, u"xpr", 16, 2},
      {{{u"_regtype", 6}, {u"a", 2}, {u"b", 3}}, u"ypr", 2, 18},
      {{{u"_regtype", 6}, {u"a", 2}, {u"b", 3}}, u"xpr", 18, 2},
  };
  for (const PredictionCase& c : cases) {
    SCOPED_TRACE(describe(c.name, {c.argument}));
    Evaluation evaluation(deg, c.variables);
    EXPECT_DOUBLE_EQ(evaluation.call(c.name, {c.argument}), c.expected);
  }
}

struct PredictionFailure {
  VariableMap variables;
  std::u16string_view name;
  double argument;
  std::u16string_view message;
};

// Rows leave out or spoil several things together so that the first check decides the message.
// With model 4, no coefficients and x = 0, ypr complains about x. A linear model with a = 0 and no
// b reports a = 0, but the power model in the same state reports the missing b, since it reads
// both coefficients before testing them.
TEST(FunctionLibraryTest, PredictionsTestTheirModelInOrder) {
  // These texts recur in several rows. An unknown model number such as 7 is answered like no
  // regression at all, and xpr gives its own text both without a regression and for the quadratic
  // and cubic models.
  constexpr std::u16string_view noRegression = u"y'() benoetigt vorherige Regression";
  constexpr std::u16string_view noInverse = u"x'() nur fuer Linear/Ln/Pwr/ExpReg";
  constexpr std::u16string_view xNotPositive = u"y'(): x > 0 erforderlich";
  const PredictionFailure cases[] = {
      {{}, u"ypr", 2, noRegression},
      {{}, u"xpr", 2, noInverse},
      {{{u"_regtype", 7}, {u"a", 1}, {u"b", 1}}, u"ypr", 2, noRegression},
      {{{u"_regtype", 2}, {u"a", 1}, {u"b", 2}, {u"c", 3}}, u"xpr", 2, noInverse},
      {{{u"_regtype", 3}, {u"a", 1}, {u"b", 2}, {u"c", 3}, {u"d", 4}}, u"xpr", 2, noInverse},
      // y'(): x > 0 for the logarithmic and power models, then a, b, c, d.
      {{{u"_regtype", 4}}, u"ypr", 0, xNotPositive},
      {{{u"_regtype", 5}, {u"a", 1}, {u"b", 1}}, u"ypr", -1, xNotPositive},
      {{{u"_regtype", 1}, {u"b", 1}}, u"ypr", 2, u"y'(): Variable 'a' fehlt - erst Regression"},
      {{{u"_regtype", 6}, {u"a", 1}}, u"ypr", 2, u"y'(): Variable 'b' fehlt - erst Regression"},
      {{{u"_regtype", 2}, {u"a", 1}, {u"b", 1}},
       u"ypr",
       2,
       u"y'(): Variable 'c' fehlt - erst Regression"},
      {{{u"_regtype", 3}, {u"a", 1}, {u"c", 1}},
       u"ypr",
       2,
       u"y'(): Variable 'b' fehlt - erst Regression"},
      {{{u"_regtype", 3}, {u"a", 1}, {u"b", 1}, {u"c", 1}},
       u"ypr",
       2,
       u"y'(): Variable 'd' fehlt - erst Regression"},
      // x'() linear: a present, a ≠ 0, b present.
      {{{u"_regtype", 1}, {u"b", 1}}, u"xpr", 2, u"x'(): Variable 'a' fehlt - erst Regression"},
      {{{u"_regtype", 1}, {u"a", 0}}, u"xpr", 2, u"x'(): a = 0"},
      {{{u"_regtype", 1}, {u"a", 2}}, u"xpr", 2, u"x'(): Variable 'b' fehlt - erst Regression"},
      // Logarithmic: b present, b ≠ 0, a present.
      {{{u"_regtype", 4}, {u"a", 1}}, u"xpr", 2, u"x'(): Variable 'b' fehlt - erst Regression"},
      {{{u"_regtype", 4}, {u"b", 0}}, u"xpr", 2, u"x'(): b = 0"},
      {{{u"_regtype", 4}, {u"b", 2}}, u"xpr", 2, u"x'(): Variable 'a' fehlt - erst Regression"},
      // Power: a and b present before either is tested for zero.
      {{{u"_regtype", 5}, {u"a", 0}}, u"xpr", 2, u"x'(): Variable 'b' fehlt - erst Regression"},
      {{{u"_regtype", 5}, {u"a", 0}, {u"b", 2}}, u"xpr", 2, u"x'(): a oder b = 0"},
      {{{u"_regtype", 5}, {u"a", 2}, {u"b", 0}}, u"xpr", 2, u"x'(): a oder b = 0"},
      // Exponential: a and b present, then a ≠ 0, b > 0, b ≠ 1.
      {{{u"_regtype", 6}, {u"b", 2}}, u"xpr", 2, u"x'(): Variable 'a' fehlt - erst Regression"},
      {{{u"_regtype", 6}, {u"a", 0}, {u"b", 2}}, u"xpr", 2, u"x'(): ungueltige Parameter"},
      {{{u"_regtype", 6}, {u"a", 2}, {u"b", 1}}, u"xpr", 2, u"x'(): ungueltige Parameter"},
      {{{u"_regtype", 6}, {u"a", 2}, {u"b", -2}}, u"xpr", 2, u"x'(): ungueltige Parameter"},
  };
  for (const PredictionFailure& c : cases) {
    SCOPED_TRACE(describe(c.name, {c.argument}));
    // The angle mode plays no part in these predictions; it is passed to reach the second
    // parameter. A new Evaluation per row keeps the coefficients of one model from filling a gap
    // in the next.
    Evaluation evaluation(deg, c.variables);
    EXPECT_EQ(evaluation.failureOf(c.name, {c.argument}), c.message);
  }
}

}  // namespace
}  // namespace numeryx
