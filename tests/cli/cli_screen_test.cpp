// numeryx-cli --keys prints the rows the display shows under "screen".
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

// The JSON printed for the keys; null when the run fails or prints no JSON.
nlohmann::json keysRun(const std::string& keys) {
  // The single quotes keep the shell from splitting the keys at blanks or interpreting a ")", so
  // the keys themselves must not hold a single quote.
  std::string command = "'" NUMERYX_CLI "' --keys '";
  command += keys;
  command += '\'';
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return nullptr;
  std::string output;
  char buffer[4096];
  for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    output.append(buffer, read);
  }
  // pclose waits for the process and returns its exit status, so the output has to be read to its
  // end first.
  if (pclose(pipe) != 0) return nullptr;
  // With exceptions turned off, malformed output parses to a discarded value, for which
  // is_object() is false.
  return nlohmann::json::parse(output, nullptr, false);
}

TEST(CliScreen, RowsOfTheMainViewErrorAndOff) {
  const struct {
    std::string keys;
    Rows screen;
  } cases[] = {
      {"", {""}},
      {"2 frac 3", {"frac(2,3)"}},
      {"2 frac 3 right + 1 enter", {"frac(2,3)+1 frac(5,3)"}},
      {"1 enter 2 enter sin 3 0 ) enter up up", {"1 1", "«2 2»", "sin(30)", "0.5"}},
      {"1 enter 2 enter clear", {}},
      {"frac 1 right 0 enter", {"«Error»", "Division", "by 0", ""}},
      {"off", {}},
  };
  for (const auto& c : cases) {
    const nlohmann::json json = keysRun(c.keys);
    // These checks are fatal because json is const: operator[] with a missing key is undefined on
    // a const object.
    ASSERT_TRUE(json.is_object()) << c.keys;
    ASSERT_TRUE(json.contains("screen")) << c.keys;
    EXPECT_EQ(json["screen"].get<Rows>(), c.screen) << c.keys;
  }
}

}  // namespace
