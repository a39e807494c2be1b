#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/stats/descriptive.h"
#include "engine/stats/regression.h"
#include "stat_test_support.h"

// Accuracy against the certified values of the NIST Statistical Reference Datasets.

namespace numeryx {
namespace {

using stat_test::valueOf;

// One certified data file: the named certified numbers of its header and its data columns.
struct ReferenceData {
  std::map<std::string, double> certified;
  std::vector<std::vector<double>> columns;
};

// Fails the test (without crashing it) when the file is missing or has no data range.
void readReference(const std::string& name, ReferenceData& data) {
  const std::string path = std::string(NUMERYX_NIST_DATA) + "/" + name + ".dat";
  std::ifstream file(path);
  ASSERT_TRUE(file) << "cannot read the reference data " << path;
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);

  const std::regex dataRange(R"(^\s*Data\s*[:(]?\s*lines\s+(\d+)\s+to\s+(\d+))");
  std::size_t first = 0;
  std::size_t last = 0;
  for (const std::string& line : lines) {
    std::istringstream words(line);
    std::string word;
    words >> word;
    std::smatch match;
    if (first == 0 && std::regex_search(line, match, dataRange)) {
      first = std::stoul(match[1]);
      last = std::stoul(match[2]);
    } else if (line.starts_with("Sample Mean") || line.starts_with("Sample Standard Deviation")) {
      const std::string name = line.starts_with("Sample Mean") ? "mean" : "sd";
      data.certified.emplace(name, std::stod(line.substr(line.rfind(':') + 1)));
    } else if (word == "B0" || word == "B1" || word == "B2" || word == "R-Squared") {
      double value = 0;
      if (words >> value) data.certified.emplace(word, value);
    } else if (line.starts_with("Residual")) {
      // Residual  <degrees of freedom>  <sum of squares>  <mean square>
      double freedom = 0;
      double sum = 0;
      if (words >> freedom >> sum) data.certified.emplace("Residual SS", sum);
    }
  }
  ASSERT_GT(first, 0u) << "no data range in " << path;
  for (std::size_t i = first; i <= last && i <= lines.size(); ++i) {
    std::istringstream row(lines[i - 1]);
    std::size_t column = 0;
    for (double value; row >> value; ++column) {
      if (data.columns.size() <= column) data.columns.emplace_back();
      data.columns[column].push_back(value);
    }
  }
}

// Correct significant digits of a computed value, 15.9 for an exact one.
double digits(double computed, double certified) {
  const double error = std::fabs(computed - certified);
  if (error == 0) return 15.9;
  return -std::log10(error / std::fabs(certified));
}

void expectDigits(const std::string& what, double computed, double certified, double required) {
  const double achieved = digits(computed, certified);
  std::printf("[ digits   ] %-22s %5.1f\n", what.c_str(), achieved);
  EXPECT_GE(achieved, required) << what << ": " << computed << " vs " << certified;
}

TEST(NistReferenceTest, UnivariateMeanAndStandardDeviation) {
  // NumAcc3 and NumAcc4 (10000000.2 and the like) are not exact in binary: the spread of the
  // rounded doubles alone is 0.10000000006. The user typed decimals and expects their 0.1.
  const char* cases[] = {"NumAcc1", "NumAcc2", "NumAcc3",  "NumAcc4", "Lew",
                         "Lottery", "Mavro",   "Michelso", "PiDigits"};
  for (const char* name : cases) {
    SCOPED_TRACE(name);
    ReferenceData data;
    ASSERT_NO_FATAL_FAILURE(readReference(name, data));
    ASSERT_EQ(data.columns.size(), 1u);
    const StatComputation result = compute1Var(data.columns[0]);
    EXPECT_EQ(valueOf(result, u"n"), static_cast<double>(data.columns[0].size()));
    expectDigits(std::string(name) + " mean", valueOf(result, u"meanx"), data.certified.at("mean"),
                 10);
    expectDigits(std::string(name) + " Sx", valueOf(result, u"sx"), data.certified.at("sd"), 10);
  }
}

TEST(NistReferenceTest, LinRegOnNorris) {
  ReferenceData data;
  ASSERT_NO_FATAL_FAILURE(readReference("Norris", data));
  const auto& ys = data.columns.at(0);
  const auto& xs = data.columns.at(1);
  const StatComputation result = linReg(xs, ys);
  expectDigits("Norris b (B0)", valueOf(result, u"b"), data.certified.at("B0"), 10);
  expectDigits("Norris a (B1)", valueOf(result, u"a"), data.certified.at("B1"), 10);
  expectDigits("Norris r2", valueOf(result, u"r2"), data.certified.at("R-Squared"), 10);
}

TEST(NistReferenceTest, QuadraticRegOnPontius) {
  ReferenceData data;
  ASSERT_NO_FATAL_FAILURE(readReference("Pontius", data));
  const auto& ys = data.columns.at(0);
  const auto& xs = data.columns.at(1);
  const StatComputation result = quadraticReg(xs, ys);
  expectDigits("Pontius c (B0)", valueOf(result, u"c"), data.certified.at("B0"), 10);
  expectDigits("Pontius b (B1)", valueOf(result, u"b"), data.certified.at("B1"), 10);
  expectDigits("Pontius a (B2)", valueOf(result, u"a"), data.certified.at("B2"), 10);
  expectDigits("Pontius R2", valueOf(result, u"r2"), data.certified.at("R-Squared"), 10);
}

// The certified R² of a fit through the origin compares with Σy², ours with Σ(y − ȳ)² like
// every other model; both rest on the certified residual sum of squares, which is checked.
TEST(NistReferenceTest, PropRegOnNoInt) {
  for (const char* name : {"NoInt1", "NoInt2"}) {
    SCOPED_TRACE(name);
    ReferenceData data;
    ASSERT_NO_FATAL_FAILURE(readReference(name, data));
    const auto& ys = data.columns.at(0);
    const auto& xs = data.columns.at(1);
    const StatComputation result = propReg(xs, ys);
    expectDigits(std::string(name) + " a (B1)", valueOf(result, u"a"), data.certified.at("B1"), 10);

    double mean = 0;
    for (const double y : ys) mean += y / static_cast<double>(ys.size());
    double total = 0;
    for (const double y : ys) total += (y - mean) * (y - mean);
    const double residual = data.certified.at("Residual SS");
    expectDigits(std::string(name) + " r2", valueOf(result, u"r2"), 1 - residual / total, 10);
  }
}

}  // namespace
}  // namespace numeryx
