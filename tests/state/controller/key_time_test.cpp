// A key's time grows no faster than the line it edits: eight times the line costs each key
// well under sixty-four times as much (what a quadratic key would cost).
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "state/controller/calculator_controller.h"

namespace numeryx {
namespace {

double cpuSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// The processor time of `key` on a line of `length` digits with the cursor in its middle,
// the best of several rounds, so that another process on the machine does not count.
double keyTime(std::u16string_view key, int length) {
  double best = 1e9;
  for (int round = 0; round < 5; ++round) {
    CalculatorController controller(1);
    controller.setInputLine(std::u16string(static_cast<std::size_t>(length), u'7'), length / 2);
    const double start = cpuSeconds();
    for (int i = 0; i < 20; ++i) controller.press(key);
    best = std::min(best, (cpuSeconds() - start) / 20);
  }
  return best;
}

TEST(KeyTime, GrowsNoFasterThanTheLine) {
  for (std::u16string_view key :
       {u"1", u"left", u"right", u"delete", u"frac", u"power", u"sqrt", u"(", u"up", u"clear"}) {
    SCOPED_TRACE(std::string(key.begin(), key.end()));
    const double shortLine = std::max(keyTime(key, 500), 1e-6);
    const double longLine = keyTime(key, 4000);
    EXPECT_LT(longLine, 24 * shortLine);
    EXPECT_LT(longLine, 0.5);
  }
}

}  // namespace
}  // namespace numeryx
