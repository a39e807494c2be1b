/*
 * Compares the number formatter with recorded output of node and with a few hand-picked ties. Each
 * recorded row passes through format, which picks the function for its method, once rounding the
 * binary value and once the shortest decimal text. The first way must match on every row; for the
 * second, cutOf finds the rows where the two may differ, and these are skipped.
 */
#include "state/format/ecma_number_format.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace numeryx {
namespace {

// One line of data/ecma_forms.txt: what node's Number methods print for a double.
struct NodeCase {
  double x = 0;
  char method = 'S';
  int count = 0;
  std::string expected;
};

std::vector<NodeCase> loadNodeCases() {
  // If the file can't be opened, the loop reads nothing and the list stays empty. The tests'
  // minimum row counts turn that into a failure.
  std::ifstream file(std::string(NUMERYX_STATE_TEST_DATA) + "/ecma_forms.txt");
  std::vector<NodeCase> cases;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string bits;
    NodeCase c;
    fields >> bits >> c.method >> c.count >> c.expected;
    std::uint64_t pattern = 0;
    // The double is stored as the hexadecimal digits of its bit pattern, without a prefix, so that
    // no decimal conversion can change the value under test.
    std::from_chars(bits.data(), bits.data() + bits.size(), pattern, 16);
    c.x = std::bit_cast<double>(pattern);
    cases.push_back(c);
  }
  return cases;
}

std::string format(const NodeCase& c, RoundingSource source) {
  switch (c.method) {
    case 'F':
      return fixedForm(c.x, c.count, source);
    case 'E':
      return exponentialForm(c.x, c.count, source);
    case 'P':
      return significantForm(c.x, c.count, source);
    // Method S has no digit count and does no rounding, so the count and source don't matter here.
    default:
      return shortestNumberText(c.x);
  }
}

// How many significant digits the form keeps, and whether the shortest text of x ends in a 5
// exactly one digit beyond them (a decimal tie that the binary value may miss).
struct Cut {
  int kept = 0;
  bool shortestTie = false;
};

Cut cutOf(const NodeCase& c) {
  // The shortest scientific form of a double takes at most 24 characters, so the buffer can't
  // overflow.
  char text[40];
  const auto end =
      std::to_chars(text, text + sizeof text, std::fabs(c.x), std::chars_format::scientific);
  std::string s(text, end.ptr);
  const auto mark = s.find('e');
  std::string digits;
  for (char ch : s.substr(0, mark)) {
    if (ch != '.') digits += ch;
  }
  const int exponent = std::stoi(s.substr(mark + 1));
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  Cut cut;
  // Fixed form counts places after the point, so the exponent decides how many digits remain: 2.55
  // with one place keeps 0 + 1 + 1 = 2 of the digits 255, and the 5 left over makes a tie. For
  // small numbers this can reach zero or less: 0.05 with one place keeps -2 + 1 + 1 = 0 digits and
  // is a tie as well.
  cut.kept = c.method == 'F' ? exponent + 1 + c.count : c.method == 'E' ? c.count + 1 : c.count;
  cut.shortestTie =
      c.x != 0 && static_cast<int>(digits.size()) == cut.kept + 1 && digits.back() == '5';
  return cut;
}

TEST(EcmaNumberFormat, BinaryRoundingMatchesNodeOnEveryRow) {
  const std::vector<NodeCase> cases = loadNodeCases();
  ASSERT_GT(cases.size(), 10000u);
  for (const NodeCase& c : cases) {
    EXPECT_EQ(format(c, RoundingSource::binaryValue), c.expected)
        << c.method << c.count << " of " << shortestNumberText(c.x);
  }
}

// Rounding the shortest text agrees with node wherever the form shows at most 15 significant
// digits of a normal double (15 digits always identify one) and the shortest text is no decimal
// tie at the cut.
TEST(EcmaNumberFormat, ShortestTextRoundingMatchesNodeAwayFromDecimalTies) {
  int compared = 0;
  for (const NodeCase& c : loadNodeCases()) {
    const Cut cut = cutOf(c);
    // Zero also lies below the smallest normal double, so zero rows are skipped along with the
    // subnormal ones.
    const bool subnormal = std::fabs(c.x) < std::numeric_limits<double>::min();
    if (c.method == 'S' || cut.kept > 15 || cut.shortestTie || subnormal) continue;
    ++compared;
    EXPECT_EQ(format(c, RoundingSource::shortestText), c.expected)
        << c.method << c.count << " of " << shortestNumberText(c.x);
  }
  // Guards against the skips above leaving too few rows for the test to mean anything.
  EXPECT_GT(compared, 5000);
}

TEST(EcmaNumberFormat, DecimalTiesRoundUpOnTheShortestTextOnly) {
  struct Case {
    double x;
    char method;
    int count;
    const char* binary;
    const char* shortest;
  };
  // The double nearest to 1.005 lies just below it, so its binary value rounds to 1.00 and its
  // text to 1.01. The one for 8.345 lies just above, so both give 8.35. 0.125 and 2.5 are exact in
  // binary and so are ties for both sources; they round away from zero, also when negative.
  const Case cases[] = {
      {1.005, 'F', 2, "1.00", "1.01"},
      {2.55, 'F', 1, "2.5", "2.6"},
      {-2.55, 'F', 1, "-2.5", "-2.6"},
      {8.345, 'F', 2, "8.35", "8.35"},
      {1.45, 'E', 1, "1.4e+0", "1.5e+0"},
      {1.0000000015, 'P', 10, "1.000000001", "1.000000002"},
      {1.00000000000005, 'E', 13, "1.0000000000000e+0", "1.0000000000001e+0"},
      {0.125, 'F', 2, "0.13", "0.13"},
      {2.5, 'F', 0, "3", "3"},
      {-2.5, 'F', 0, "-3", "-3"},
  };
  for (const Case& c : cases) {
    const NodeCase n{c.x, c.method, c.count, ""};
    EXPECT_EQ(format(n, RoundingSource::binaryValue), c.binary) << c.x;
    EXPECT_EQ(format(n, RoundingSource::shortestText), c.shortest) << c.x;
  }
}

TEST(EcmaNumberFormat, CountsOutsideTheRangeAreClamped) {
  EXPECT_EQ(fixedForm(1.5, -3, RoundingSource::binaryValue), "2");
  EXPECT_EQ(significantForm(1.5, 0, RoundingSource::binaryValue), "2");
  // A count of 1000 is cut to 100 places, which with the leading 0 and the point makes 102
  // characters.
  EXPECT_EQ(fixedForm(0.1, 1000, RoundingSource::shortestText).size(), 102u);
}

}  // namespace
}  // namespace numeryx
