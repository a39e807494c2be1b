// Writes the fuzzers' starting corpora from the golden files: the lines of eval.tsv and
// repl.tsv for the line fuzzer, the key sequences of keys.tsv for the key fuzzer and, for the
// store fuzzer, the state each key sequence leaves, as it is saved.
// Usage: make_seeds GOLDEN_DIR OUT_DIR (OUT_DIR/line, OUT_DIR/keys, OUT_DIR/store must exist).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "state/controller/calculator_controller.h"
#include "state/persistence/calc_persistence.h"

namespace {

using namespace numeryx;
namespace fs = std::filesystem;

// The tab-separated column `column` of each line that is no comment.
std::vector<std::string> column(const fs::path& file, std::size_t column) {
  std::vector<std::string> values;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string field;
    for (std::size_t i = 0; i <= column && std::getline(fields, field, '\t'); ++i) {
    }
    values.push_back(field);
  }
  return values;
}

void write(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string lineSeed(const std::string& line) {
  std::string bytes(1, '\0');
  for (char16_t unit : fromUtf8(line)) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

std::string keySeed(const std::string& sequence) {
  std::string bytes(1, '\0');
  std::istringstream keys(sequence);
  for (std::string key; keys >> key;) {
    if (const auto byte = fuzz::byteOfKey(fromUtf8(key))) bytes += static_cast<char>(*byte);
  }
  return bytes;
}

std::string storeSeed(const std::string& keySequence) {
  CalculatorController controller(1);
  for (char byte : keySeed(keySequence).substr(1)) {
    const auto key = fuzz::keyOfByte(static_cast<std::uint8_t>(byte));
    if ((byte & fuzz::kRawBit) != 0) {
      controller.pressRaw(key);
    } else {
      controller.press(key);
    }
  }
  fuzz::TextStore store;
  CalcPersistence(store).save(controller.lasting());
  return store.toLines();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_seeds GOLDEN_DIR OUT_DIR\n";
    return 2;
  }
  const fs::path golden = argv[1];
  const fs::path out = argv[2];
  int n = 0;
  for (const std::string& line : column(golden / "eval.tsv", 1)) {
    write(out / "line" / ("eval" + std::to_string(n++)), lineSeed(line));
  }
  for (const std::string& line : column(golden / "repl.tsv", 0)) {
    write(out / "line" / ("repl" + std::to_string(n++)), lineSeed(line));
  }
  for (const std::string& keys : column(golden / "keys.tsv", 1)) {
    write(out / "keys" / ("keys" + std::to_string(n)), keySeed(keys));
    write(out / "store" / ("store" + std::to_string(n++)), storeSeed(keys));
  }
  return 0;
}
