/*
 * Runs each unit conversion the way a typed line goes, through normalize() and then the engine,
 * and compares the result with factors worked out from the unit definitions. The fixture puts the
 * value into the variable ans and converts that, in both directions and back again. A second test
 * checks the digits that formatNumber shows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/calc_error.h"
#include "engine/expression_engine.h"
#include "engine/utf8.h"
#include "state/format/number_format.h"
#include "state/format/unit_conversions.h"
#include "state/text/normalize/normalize.h"

namespace numeryx {
namespace {

// A pair of conversions and the exact size of the first unit in the second, as the units are
// defined: numerator / denominator, worked out in long double.
struct ExactPair {
  const char16_t* forward;
  const char16_t* backward;
  long double numerator;
  long double denominator = 1;
};

constexpr long double kPi = std::numbers::pi_v<long double>;

// A factor without a finite decimal form is given as a fraction, such as 1000/3600 for km/hr►m/s,
// and divided in long double, so the reference is not itself rounded to double.
const ExactPair kPairs[] = {
    {u"in►cm", u"cm►in", 2.54L},
    {u"ft►m", u"m►ft", 0.3048L},
    {u"yd►m", u"m►yd", 0.9144L},
    {u"mile►km", u"km►mile", 1.609344L},
    {u"acre►m²", u"m²►acre", 4046.8564224L},
    {u"galUS►L", u"L►galUS", 3.785411784L},
    {u"galUK►L", u"L►galUK", 4.54609L},
    {u"oz►gm", u"gm►oz", 28.349523125L},
    {u"lb►kg", u"kg►lb", 0.45359237L},
    {u"km/hr►m/s", u"m/s►km/hr", 1000, 3600},
    {u"LtYr►m", u"m►LtYr", 9460730472580800.0L},        // Julian year of 365.25 days at c
    {u"pc►m", u"m►pc", 149597870700.0L * 648000, kPi},  // 648000/π astronomical units
    {u"Ang►m", u"m►Ang", 1, 1e10L},
    {u"atm►Pa", u"Pa►atm", 101325},
    {u"mmHg►Pa", u"Pa►mmHg", 133.322387415L},
    {u"J►kWh", u"kWh►J", 1, 3600000},
    {u"J►cal", u"cal►J", 1, 4.184L},
    {u"hp►kW", u"kW►hp", 550 * 0.3048L * 4.4482216152605L, 1000},  // 550 ft·lbf/s
};

class UnitConversions : public ::testing::Test {
 protected:
  // The value travels in ans and not as digits in the line, so the engine gets exactly the double
  // passed in. It is stored before the engine is built, since the engine is constructed from the
  // variables.
  double convert(double value, std::u16string_view key) {
    variables_.set(u"ans", value);
    const ExpressionEngine engine(AngleMode::deg, variables_, random_, {}, false);
    return engine.evaluate(
        normalize(u"ans " + std::u16string(key), NumberBase::dec, AngleMode::deg));
  }

  VariableMap variables_{{u"ans", 0}};
  RandomSource random_{7};
};

// Within two roundings of the exact value: a factor rounded to six digits is off by far more.
void expectExact(double actual, long double exact, std::u16string_view what) {
  // The tolerance is relative: 4.5e-16 is about twice the spacing of doubles at 1, so it scales
  // from 0.001 mm-sized results up to light years.
  EXPECT_NEAR(actual, static_cast<double>(exact), std::fabs(static_cast<double>(exact)) * 4.5e-16)
      << toUtf8(what);
}

TEST_F(UnitConversions, EveryPairIsItsExactFactorBothWaysAndRoundTrips) {
  // Each row stands for two keys, so a conversion added to the table without a matching pair here
  // fails at once.
  ASSERT_EQ(std::size(kPairs) * 2, kUnitConversions.size());
  for (const ExactPair& pair : kPairs) {
    const long double factor = pair.numerator / pair.denominator;
    for (double value : {1.0, 3.6, 5.0, 120.0, 760.0, 101300.0, 0.001}) {
      const double there = convert(value, pair.forward);
      expectExact(there, value * factor, pair.forward);
      const double back = convert(value, pair.backward);
      expectExact(back, value / factor, pair.backward);
      const std::u16string what = std::u16string(pair.forward) + u" " + pair.backward;
      // The round trips start from the already rounded result, so both roundings have to fit
      // within the same tolerance. The formatted comparison then requires the user to see the
      // starting value again.
      expectExact(convert(there, pair.backward), value, what);
      expectExact(convert(back, pair.forward), value, what);
      EXPECT_EQ(formatNumber(convert(there, pair.backward), {}), formatNumber(value, {}))
          << toUtf8(what);
    }
  }
}

TEST_F(UnitConversions, ShowTheDigitsOfTheDefinitions) {
  struct Case {
    double value;
    const char16_t* key;
    const char16_t* shown;
  };
  // The long results show ten significant digits: 120 km/hr is 120*1000/3600 = 33.33333333 m/s.
  const Case cases[] = {
      {3.6, u"km/hr►m/s", u"1"},         {120, u"km/hr►m/s", u"33.33333333"},
      {5, u"mile►km", u"8.04672"},       {760, u"mmHg►Pa", u"101325.0144"},
      {101325, u"Pa►atm", u"1"},         {101300, u"Pa►atm", u"0.9997532692"},
      {1, u"LtYr►m", u"9.460730473E15"}, {1, u"pc►m", u"3.085677581E16"},
      {1, u"hp►kW", u"0.7456998716"},    {1, u"kW►hp", u"1.34102209"},
      {1, u"kWh►J", u"3600000"},         {1, u"galUS►L", u"3.785411784"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatNumber(convert(c.value, c.key), {}), c.shown) << toUtf8(c.key);
  }
}

}  // namespace
}  // namespace numeryx
