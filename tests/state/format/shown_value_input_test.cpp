#include "state/format/shown_value_input.h"

#include <gtest/gtest.h>

#include "engine/utf8.h"

namespace numeryx {
namespace {

struct InputCase {
  std::u16string_view shown;
  NumberBase base;
  std::u16string_view input;
};

TEST(ShownValueAsInput, WritesTheExponentAsEAndMarksDecimalsOutsideTheDecimalBase) {
  const InputCase cases[] = {
      {u"12.345000e+3", NumberBase::dec, u"12.345000E3"},
      {u"1e+25", NumberBase::dec, u"1E25"},
      {u"3.3333333333333e-1", NumberBase::dec, u"3.3333333333333E-1"},
      {u"-5.00e+0", NumberBase::dec, u"-5.00E0"},
      {u"1.5E-7", NumberBase::dec, u"1.5E-7"},
      {u"4.500000e-3+1.000000e+0i", NumberBase::dec, u"4.500000E-3+1.000000E0i"},
      // Euler's number, exact forms and base-N results stay as they are.
      {u"e", NumberBase::dec, u"e"},
      {u"frac(3π,4)", NumberBase::dec, u"frac(3π,4)"},
      {u"FFh", NumberBase::dec, u"FFh"},
      {u"17", NumberBase::hex, u"17d"},
      {u"0.3333333333", NumberBase::bin, u"0.3333333333d"},
      {u"-1.5E-7", NumberBase::hex, u"-0.00000015d"},
      {u"12.345000e+3", NumberBase::oct, u"12345.000d"},
      {u"1e+25", NumberBase::bin, u"10000000000000000000000000d"},
      {u"4.500000e-3+1.000000e+0i", NumberBase::hex, u"0.004500000d+1.000000d×i"},
      {u"mfrac(-3,1,2)", NumberBase::hex, u"mfrac(-3d,1d,2d)"},
      {u"2√(2)", NumberBase::hex, u"2d√(2d)"},
      {u"1.414213562∠45", NumberBase::hex, u"1.414213562d∠45d"},
      {u"3+12.5i", NumberBase::hex, u"3d+12.5d×i"},
      {u"1Fh", NumberBase::hex, u"1Fh"},
      {u"101b", NumberBase::bin, u"101b"},
      {u"10o", NumberBase::hex, u"10o"},
  };
  for (const InputCase& c : cases) {
    EXPECT_EQ(shownValueAsInput(c.shown, c.base), c.input) << toUtf8(c.shown);
  }
}

}  // namespace
}  // namespace numeryx
