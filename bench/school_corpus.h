#pragma once

// The school corpus shared by the benchmarks, and the python3 peer timed in the same run.

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace numeryx::bench {

struct SchoolCorpus {
  std::vector<std::string> schoolLines;  // the calculator's notation, UTF-8
  std::string pythonFile;                // the same lines for pyeval.py, one per line
};

inline std::vector<std::string> splitTabs(const std::string& row) {
  std::vector<std::string> fields;
  std::stringstream stream(row);
  for (std::string field; std::getline(stream, field, '\t');) fields.push_back(field);
  return fields;
}

// Reads the corpus and writes its python column to `pythonFile`.
inline SchoolCorpus loadSchoolCorpus(const std::string& pythonFile) {
  SchoolCorpus corpus{{}, pythonFile};
  std::ifstream file(NUMERYX_BENCH_DIR "/school-corpus.tsv");
  std::string row;
  std::getline(file, row);
  const std::vector<std::string> header = splitTabs(row);
  const auto column = [&](const std::string& name) {
    for (std::size_t i = 0; i < header.size(); ++i) {
      if (header[i] == name) return i;
    }
    throw std::runtime_error("corpus lacks column " + name);
  };
  const std::size_t school = column("school");
  const std::size_t python = column("python");
  std::ofstream pythonLines(pythonFile);
  while (std::getline(file, row)) {
    const std::vector<std::string> fields = splitTabs(row);
    corpus.schoolLines.push_back(fields[school]);
    pythonLines << fields[python] << '\n';
  }
  return corpus;
}

// The whole external command, so python's start-up (about 15 ms) is included.
inline double secondsOf(const std::string& command) {
  const auto start = std::chrono::steady_clock::now();
  if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline std::string pyevalCommand(const std::string& pythonFile) {
  return "/usr/bin/python3 " NUMERYX_BENCH_DIR "/pyeval.py " + pythonFile + " >/dev/null";
}

}  // namespace numeryx::bench
