#include "engine/constants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_test_support.h"

namespace numeryx {
namespace {

using testing::EngineSetup;
using testing::failureOf;

TEST(PhysicalConstants, LabelsLineUpBehindTheSymbol) {
  for (const PhysConst& constant : kPhysConsts) {
    const std::u16string symbol(constant.symbol);
    const std::u16string padded = symbol + std::u16string(4 - symbol.size(), u' ');
    EXPECT_EQ(constant.nameLabel.substr(0, 4), padded);
    EXPECT_EQ(constant.unitLabel.substr(0, 4), padded);
    EXPECT_EQ(lookupConstant(constToken(constant.symbol)), constant.value);
  }
}

TEST(PhysicalConstants, TokensAreCaseSensitiveAndApartFromNames) {
  EngineSetup setup;
  EXPECT_DOUBLE_EQ(setup.evaluate(constToken(u"e")), 1.602176487e-19);
  EXPECT_DOUBLE_EQ(setup.evaluate(u"e"), 2.718281828459045);
  EXPECT_DOUBLE_EQ(setup.evaluate(constToken(u"G")), 6.67428e-11);
  EXPECT_DOUBLE_EQ(setup.evaluate(constToken(u"g")), 9.80665);
  EXPECT_DOUBLE_EQ(setup.evaluate(u"2*" + constToken(u"c")), 599584916);
  EXPECT_DOUBLE_EQ(setup.evaluate(constToken(u"m\u00B5")), 1.8835313e-28);
  EXPECT_DOUBLE_EQ(setup.evaluate(constToken(u"\u03B50")), 8.85418781762e-12);
  EXPECT_DOUBLE_EQ(setup.evaluateComplex(constToken(u"NA")).re, 6.02214179e23);
  EXPECT_EQ(failureOf([&] { setup.evaluate(constToken(u"xyz")); }), u"Syntax");
  // A digit after a token belongs to the name, which is no constant.
  EXPECT_EQ(failureOf([&] { setup.evaluate(constToken(u"c") + u"2"); }), u"Syntax");
  EXPECT_EQ(lookupConstant(u"c"), std::nullopt);
  EXPECT_EQ(lookupConstant(u""), std::nullopt);
  EXPECT_EQ(setup.engine().findFreeVariables(constToken(u"c") + u"*x"),
            std::vector<std::u16string>{u"x"});
}

}  // namespace
}  // namespace numeryx
