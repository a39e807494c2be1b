#include "engine/constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/utf8.h"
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

// One row of the CODATA file: the value as printed and its standard uncertainty, none for an
// exact constant.
struct ReferenceValue {
  std::string symbol;
  std::string value;
  std::optional<double> uncertainty;
};

std::vector<ReferenceValue> readCodata() {
  const std::string path = std::string(NUMERYX_CODATA_DATA) + "/constants.tsv";
  std::ifstream file(path);
  EXPECT_TRUE(file) << "cannot read the reference data " << path;
  std::vector<ReferenceValue> rows;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line.starts_with('#')) continue;
    std::istringstream fields(line);
    ReferenceValue row;
    std::string uncertainty;
    std::getline(fields, row.symbol, '\t');
    std::getline(fields, row.value, '\t');
    std::getline(fields, uncertainty, '\t');
    if (uncertainty != "exact") row.uncertainty = std::stod(uncertainty);
    rows.push_back(row);
  }
  return rows;
}

// Each constant is CODATA's in the menu's order: an exact one (defined, or a product of defined
// ones) within a rounding of the double, a measured one exactly as CODATA prints it, one that
// CODATA does not list within the uncertainty of what it is computed from.
TEST(PhysicalConstants, AreTheCodata2022Values) {
  const std::vector<ReferenceValue> rows = readCodata();
  ASSERT_EQ(rows.size(), kPhysConsts.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ReferenceValue& row = rows[i];
    const PhysConst& constant = kPhysConsts[i];
    EXPECT_EQ(toUtf8(constant.symbol), row.symbol);
    const double reference = std::stod(row.value);
    if (!row.uncertainty) {
      EXPECT_NEAR(constant.value, reference, std::fabs(reference) * 2e-16) << row.symbol;
    } else if (row.symbol == "Cc") {
      EXPECT_NEAR(constant.value, reference, *row.uncertainty) << row.symbol;
    } else {
      EXPECT_EQ(constant.value, reference) << row.symbol;
    }
  }
}

TEST(PhysicalConstants, TokensAreCaseSensitiveAndApartFromNames) {
  EngineSetup setup;
  EXPECT_DOUBLE_EQ(setup.evaluate(constToken(u"e")), 1.602176634e-19);
  EXPECT_DOUBLE_EQ(setup.evaluate(u"e"), 2.718281828459045);
  EXPECT_DOUBLE_EQ(setup.evaluate(constToken(u"G")), 6.6743e-11);
  EXPECT_DOUBLE_EQ(setup.evaluate(constToken(u"g")), 9.80665);
  EXPECT_DOUBLE_EQ(setup.evaluate(u"2*" + constToken(u"c")), 599584916);
  EXPECT_DOUBLE_EQ(setup.evaluate(constToken(u"m\u00B5")), 1.883531627e-28);
  EXPECT_DOUBLE_EQ(setup.evaluate(constToken(u"\u03B50")), 8.8541878188e-12);
  EXPECT_DOUBLE_EQ(setup.evaluateComplex(constToken(u"NA")).re, 6.02214076e23);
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
