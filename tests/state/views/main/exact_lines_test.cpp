// The lines of the exact-forms table (its generator computes each value with SymPy) typed into
// the controller: the result line, the exact form behind it and ans.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/state/controller/controller_test_support.h"

namespace numeryx {
namespace {

// The members stand in the order of the table's tab-separated columns, which the reader below
// relies on.
struct ExactLine {
  std::string angle;
  std::string line;
  std::string result;
  std::string exactForm;  // "-" for none
  double value = 0;
};

std::vector<ExactLine> exactLines() {
  std::ifstream file(NUMERYX_STATE_TEST_DATA "/exact_lines.tsv");
  std::vector<ExactLine> lines;
  // A file that cannot be opened yields no rows and so an empty list, which the test has to reject
  // itself.
  for (std::string row; std::getline(file, row);) {
    if (row.empty() || row.front() == '#') continue;
    std::stringstream fields(row);
    ExactLine line;
    std::string value;
    std::getline(fields, line.angle, '\t');
    std::getline(fields, line.line, '\t');
    std::getline(fields, line.result, '\t');
    std::getline(fields, line.exactForm, '\t');
    std::getline(fields, value, '\t');
    // Throws when the column is missing or not a number, so a malformed row ends the test as a
    // failure.
    line.value = std::stod(value);
    lines.push_back(std::move(line));
  }
  return lines;
}

AngleMode angleNamed(const std::string& name) {
  if (name == "rad") return AngleMode::rad;
  if (name == "grad") return AngleMode::grad;
  // Any name other than "rad" or "grad" counts as degrees, including a misspelt one.
  return AngleMode::deg;
}

TEST_F(ControllerTest, LinesOfTheExactFormsTable) {
  const std::vector<ExactLine> lines = exactLines();
  // Without this check a missing table would pass, because the loop would have nothing to test.
  ASSERT_FALSE(lines.empty());
  for (const ExactLine& row : lines) {
    ModeSettings modes;
    modes.angleMode = angleNamed(row.angle);
    controller.restoreModes(modes);
    line(fromUtf8(row.line));
    keys(u"enter");
    ASSERT_FALSE(state().errorMessage) << row.line;
    EXPECT_EQ(toUtf8(state().result), row.result) << row.line;
    // A result without an exact form is compared as the table's "-".
    EXPECT_EQ(state().exactForm ? toUtf8(*state().exactForm) : "-", row.exactForm) << row.line;
    // Absolute up to a magnitude of 1, relative above it: 1000 may differ by 1e-9.
    EXPECT_NEAR(var(u"ans"), row.value, 1e-12 * std::max(1.0, std::fabs(row.value))) << row.line;
  }
}

}  // namespace
}  // namespace numeryx
