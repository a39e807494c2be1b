/*
 * Table-driven checks of normalize(), which turns a typed calculator line into the text the engine
 * evaluates. Most tests list typed and expected texts, with base, angle mode and classic reading
 * where they differ from the defaults, and pass the table to expectNormalized. Those rows run the
 * whole chain of rewrites, so an expected text can show several of them combined, such as a
 * rewritten call, an inserted product and a closing bracket. The step test near the end calls
 * single rewrites instead, and the last test feeds in malformed and very long lines.
 */
#include "state/text/normalize/normalize.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/compiler.h"
#include "engine/utf8.h"
#include "state/text/normalize/normalize_steps.h"

namespace numeryx {
namespace {

struct Case {
  // Both texts are read up to their terminating null, so a row cannot hold an embedded one.
  const char16_t* input;
  const char16_t* expected;
  // The defaults let a row give just its two texts. Initialisation goes by position, so a row that
  // sets classic has to spell out base and angle before it.
  NumberBase base = NumberBase::dec;
  AngleMode angle = AngleMode::deg;
  bool classic = false;
};

// EXPECT_EQ does not stop at a mismatch, so one run reports all failing rows of a table.
void expectNormalized(const Case* first, const Case* last) {
  for (const Case* c = first; c != last; ++c) {
    EXPECT_EQ(normalize(c->input, c->base, c->angle, c->classic), c->expected)
        << std::string(c->input, c->input + std::char_traits<char16_t>::length(c->input)).size();
  }
}

// Takes the row count from the array type, so a table can grow or shrink without a count to keep
// in step.
template <std::size_t N>
void expectNormalized(const Case (&cases)[N]) {
  expectNormalized(cases, cases + N);
}

TEST(Normalize, ImplicitProducts) {
  const Case cases[] = {
      {u"2π", u"2*pi"},        {u"3(4)", u"3*(4)"},
      {u"(1)(2)", u"(1)*(2)"}, {u"2sin(30)", u"2*sin(30)"},
      {u"x2", u"x*2"},         {u"pi2", u"pi*2"},
      {u"2xy", u"2*x*y"},      {u"(1+2)x", u"(1+2)*x"},
      {u"2E5", u"2E5"},        {u"2\u200DF", u"2*\u200DF"},
      {u")3", u")*3"},         {u"xy", u"x*y"},
  };
  expectNormalized(cases);
}

// Names that the keys type multiply as in a textbook; calls stay calls, and identifiers with
// other letters (capitals, hex digits, the exponent mark) stay whole.
TEST(Normalize, ProductsBetweenNames) {
  // How a run of letters splits depends on what it ends in: xasin(1) becomes x*asin(1), while
  // maxx(2) keeps maxx whole and only gains a product before the bracket. The same bracket is a
  // call after f but a factor after x. In hex only capitals are digits: ab is still a*b, and 2A is
  // 2*16+10 = 42.
  const Case cases[] = {
      {u"2xsin(30)", u"2*x*sin(30)"},
      {u"x(2+1)", u"x*(2+1)"},
      {u"e2", u"e*2"},
      {u"x23", u"x*23"},
      {u"x2.5", u"x*2.5"},
      {u"ans2", u"ans*2"},
      {u"2xf(3)", u"2*x*f(3)"},
      {u"f(2)+g(x)", u"f(2)+g(x)"},
      {u"xasin(1)", u"x*asin(1)"},
      {u"xsin⁻¹(1)", u"x*asin(1)"},
      {u"ysinh⁻¹(1)", u"y*asinh(1)"},
      {u"x√(4)", u"x*sqrt(4)"},
      {u"xΣ(k=1,3,k)", u"x*sum(k,1,3,k)"},
      {u"2x\u200Dc", u"2*x*\u200Dc"},
      {u"\u200Dcx", u"\u200Dc*x"},
      {u"\u200Dme", u"\u200Dme"},
      {u"xrand", u"x*rand"},
      {u"maxx(2)", u"maxx*(2)"},
      // Whole names of their own.
      {u"intf(2.5)", u"intf(2.5)"},
      {u"ans", u"ans"},
      {u"r2", u"r2"},
      {u"sumx2", u"sumx2"},
      {u"randint(1,6)", u"randint(1,6)"},
      {u"5 and 3", u"5 and 3"},
      {u"ncr(5,2)", u"ncr(5,2)"},
      {u"exp(1)", u"exp(1)"},
      {u"asin(1)", u"asin(1)"},
      {u"acosh(2)", u"acosh(2)"},
      {u"foo(1)", u"foo(1)"},
      {u"SIN(30)", u"SIN(30)"},
      {u"xE", u"xE"},
      {u"5 yd►m+1", u"5 yd►m+1"},
      {u"ab", u"a*b", NumberBase::hex},
      {u"ABx", u"ABx", NumberBase::hex},
      {u"2A+x", u"42+x", NumberBase::hex},
  };
  expectNormalized(cases);
}

// The mark ⎵ joins a whole number to its fraction, and the pair is bracketed so that a sign or
// power applies to both: -1⎵1/2 is -(1+1/2) = -1.5, where -1+1/2 would give -0.5. With no fraction
// after it, as in 1⎵2, the mark is just a plus.
TEST(Normalize, PercentMixedNumbersFractionsAndRoots) {
  // mfrac moves a leading minus outside the sum for the same reason, but leaves the minus inside
  // 2-1 alone. Empty parts become 0, 0 and 1, so an empty template does not divide by nothing.
  // Commas inside a nested call do not separate parts, as log(2,8) shows. The infix root takes all
  // that stands on either side, so 2+3ˣ√8+1 has index 2+3 and radicand 8+1; with nothing on its
  // left the index is ans.
  const Case cases[] = {
      {u"50%", u"50%"},
      {u"15%200", u"15%*200"},
      {u"15%x", u"15%*x"},
      {u"15%(2)", u"15%*(2)"},
      {u"200+15%", u"200+15%"},
      {u"3⎵1/2", u"(3+1/2)"},
      {u"-1⎵1/2", u"-(1+1/2)"},
      {u"2^1.5⎵1/2", u"2^(1.5+1/2)", NumberBase::dec, AngleMode::deg, true},
      {u"1⎵2", u"1+2"},
      {u"⎵1/2", u"+1/2"},
      {u"mfrac(-1,1,2)", u"(-((1)+(1)/(2)))"},
      {u"-mfrac(1,1,2)", u"-((1)+(1)/(2))"},
      {u"mfrac(-,1,2)", u"(-((0)+(1)/(2)))"},
      {u"mfrac(2-1,1,2)", u"((2-1)+(1)/(2))"},
      {u"mfrac(-1,mfrac(-1,1,2),2)", u"(-((1)+((-((1)+(1)/(2))))/(2)))"},
      {u"frac(1,2)+mfrac(1,1,2)", u"((1)/(2))+((1)+(1)/(2))"},
      {u"frac(frac(1,2),3)", u"((((1)/(2)))/(3))"},
      {u"mfrac(2,1,3)", u"((2)+(1)/(3))"},
      {u"mfrac(,,)", u"((0)+(0)/(1))"},
      {u"mfrac(1,2,3,4)", u"((1)+(2)/(3,4))"},
      {u"frac(,)", u"(()/())"},
      {u"frac(log(2,8),2)", u"((log(2,8))/(2))"},
      {u"√(4)", u"sqrt(4)"},
      {u"2√(3)", u"2*sqrt(3)"},
      {u"ⁿ√(3,8)", u"nthroot(3,8)"},
      {u"3ˣ√8", u"nthroot(3,8)"},
      {u"ˣ√8", u"nthroot(ans,8)"},
      {u"2+3ˣ√8+1", u"nthroot(2+3,8+1)"},
      {u"2ˣ√3ˣ√8", u"nthroot(nthroot(2,3,8))"},
      {u"sin⁻¹(0.5)", u"asin(0.5)"},
      {u"sinh⁻¹(1)", u"asinh(1)"},
      {u"tan⁻¹(1)+cosh⁻¹(2)", u"atan(1)+acosh(2)"},
      {u"2×3÷4", u"2*3/4"},
  };
  expectNormalized(cases);
}

// A fraction is one value: it divides and raises as a whole.
TEST(Normalize, FractionIsParenthesisedAsAWhole) {
  // Without the outer brackets 12/frac(3,4) would read 12/(3)/(4) = 1 instead of 16, and the
  // square in frac(2,3)^2 would reach only the 3.
  const Case cases[] = {
      {u"frac(2,3)/frac(4,9)", u"((2)/(3))/((4)/(9))"},
      {u"frac(2,3)^2", u"((2)/(3))^2"},
      {u"12/frac(3,4)", u"12/((3)/(4))"},
  };
  expectNormalized(cases);
}

// Templates are rewritten from the last one back, and the first malformed one ends the work: an
// unclosed frac(3 at the end also keeps the good frac(1,2) before it, while frac(3) in front does
// not hinder the later one. mfrac with two parts is skipped by its own step, and the step for frac
// then matches inside the name, leaving the m.
TEST(Normalize, MalformedTemplatesStopTheirRewriting) {
  const Case cases[] = {
      {u"frac(1,2", u"frac(1,2)"},
      {u"frac(1,2)+frac(3", u"frac(1,2)+frac(3)"},
      {u"frac(3)+frac(1,2)", u"frac(3)+((1)/(2))"},
      {u"mfrac(1,2)", u"m((1)/(2))"},
      {u"fracfrac(1,2)", u"frac((1)/(2))"},
  };
  expectNormalized(cases);
}

// A conversion counts only at the very end of a single line and after a space; the whole text
// before it becomes its bracketed operand. So 5 °F►°C gives ((5)-32)*5/9 = -15, while 5in►cm is
// read as a product with a name. Reverse directions such as m►ft divide by the forward factor,
// which avoids a rounded reciprocal.
TEST(Normalize, UnitAndTemperatureConversionsAtTheEnd) {
  const Case cases[] = {
      {u"5 °F►°C", u"((5)-32)*5/9"},
      {u"5 °C►°F", u"(5)*9/5+32"},
      {u"5 °C►K", u"(5)+273.15"},
      {u"300 K►°C", u"(300)-273.15"},
      {u"ans in►cm", u"(ans)*2.54"},
      {u"5 in►cm+1", u"5 in►cm+1"},
      {u"1 m²►acre", u"(1)/4046.8564224"},
      {u"2 km/hr►m/s", u"(2)/3.6"},
      {u"1 m►ft", u"(1)/0.3048"},
      {u"3 kW►hp", u"(3)/0.74569987158227022"},
      // A conversion after another stays as typed: the engine rejects the line.
      {u"10 in►cm cm►in", u"(10 in►cm)/2.54"},
      {u"5in►cm", u"5*in►cm"},
      {u"1\n2 in►cm", u"1\n2 in►cm"},
  };
  expectNormalized(cases);
}

// A suffix overrides the current base, so the same rows must hold in all four: 1Fh is 16+15 = 31,
// 17o is 8+7 = 15 and 101b is 4+1 = 5.
TEST(Normalize, BaseSuffixesInEveryBase) {
  for (NumberBase base : {NumberBase::dec, NumberBase::hex, NumberBase::bin, NumberBase::oct}) {
    const Case cases[] = {
        {u"1Fh", u"31", base},
        {u"101b", u"5", base},
        {u"17o", u"15", base},
        {u"2.5d", u"2.5", base},
    };
    expectNormalized(cases);
  }
  // The digits have to fit the suffix: 10b is binary 2, but 3 is no binary digit, so 3b is the
  // product 3*b. The last row is 2^63-1, whose final digits would be lost if it passed through a
  // double.
  const Case decimal[] = {
      {u"10b", u"2"},
      {u"3d", u"3"},
      {u"3b", u"3*b"},
      {u"2's(5)", u"btwos(5)"},
      {u"7FFFFFFFFFFFFFFFh", u"9223372036854775807"},
  };
  expectNormalized(decimal);
}

// Unsuffixed integers are read in the current base, and a result is not read again: 1Fh+10 in hex
// gives 31+16, not 49+16. A number with a digit outside the base, such as 102 in binary, stays as
// typed, as does one too large to convert.
TEST(Normalize, PlainNumbersInTheCurrentBase) {
  const Case cases[] = {
      {u"FF+1", u"255+1", NumberBase::hex},
      {u"10", u"16", NumberBase::hex},
      {u"12d", u"12", NumberBase::hex},
      {u"1Fh+10", u"31+16", NumberBase::hex},
      {u"ff", u"ff", NumberBase::hex},
      {u"abs(A)", u"abs(10)", NumberBase::hex},
      {u"101", u"5", NumberBase::bin},
      {u"102", u"102", NumberBase::bin},
      {u"17", u"15", NumberBase::oct},
      {u"18", u"18", NumberBase::oct},
      {u"5 and 3", u"5 and 3", NumberBase::hex},
      {u"FF", u"FF", NumberBase::dec},
      {u"FFFFFFFFFFFFFFFFF", u"FFFFFFFFFFFFFFFFF", NumberBase::hex},
  };
  expectNormalized(cases);
}

// A decimal point makes a number decimal in every base, its exponent with it; integers around
// it are still read in the base.
TEST(Normalize, NumbersWithADecimalPointAreDecimalInEveryBase) {
  // The point makes the number decimal, yet capitals before it still count as hex digits, so 1F.5
  // becomes 31.5. In 1.5E-3*E3 the first E is an exponent mark, while the second starts a hex
  // number: 14*16+3 = 227.
  const Case cases[] = {
      {u"0.05", u"0.05", NumberBase::hex},
      {u"0.16+10", u"0.16+16", NumberBase::hex},
      {u".5", u".5", NumberBase::bin},
      {u"10.5", u"10.5", NumberBase::bin},
      {u"7.", u"7.", NumberBase::oct},
      {u"1.5E3", u"1.5E3", NumberBase::hex},
      {u"1.5E-3*E3", u"1.5E-3*227", NumberBase::hex},
      {u"2.5x", u"2.5*x", NumberBase::oct},
      {u"1F.5", u"31.5", NumberBase::hex},
      {u"0.1+11", u"0.1+3", NumberBase::bin},
  };
  expectNormalized(cases);
}

// The letter of a constant token is no digit, whatever the base.
TEST(Normalize, ConstantTokensKeepTheirLetters) {
  const Case cases[] = {
      {u"\u200DF+F", u"\u200DF+15", NumberBase::hex},
      {u"2*\u200DF", u"2*\u200DF", NumberBase::hex},
      {u"\u200DNA*10", u"\u200DNA*2", NumberBase::bin},
  };
  expectNormalized(cases);
}

TEST(Normalize, SumsAndProducts) {
  // The engine form is variable, lower bound, upper bound, expression. A typed sum( or prod( puts
  // the expression first, so its four arguments are rotated whatever they hold; with fewer than
  // four the call stays. Σ and Π already have the engine's order: the text before = is the
  // variable, x stands in when there is none, and empty boxes become empty arguments. A Σ with too
  // few parts becomes sum(), and one without its closing bracket loses the sign.
  const Case cases[] = {
      {u"sum(k^2,k,1,10)", u"sum(k,1,10,k^2)"},
      {u"prod(k,k,1,5)", u"prod(k,1,5,k)"},
      {u"sum(sum(j,j,1,k),k,1,3)", u"sum(k,1,3,sum(j,1,k,j))"},
      {u"sum(1,2)", u"sum(1,2)"},
      {u"sum()", u"sum()"},
      {u"sum(k,k,1,10", u"sum(k,1,10,k)"},
      {u"xsum(1,2,3,4)", u"x*sum(2,3,4,1)"},
      {u"Σ(k=1,10,k^2)", u"sum(k,1,10,k^2)"},
      {u"Σ(1,10,x)", u"sum(x,1,10,x)"},
      {u"Σ(x=▯,▯,▯)", u"sum(x,,,)"},
      {u"Π( n =1,5,n)", u"prod(n,1,5,n)"},
      {u"Σ(=1,2,3)", u"sum(x,1,2,3)"},
      {u"Σ(k=1,2)", u"sum()"},
      {u"Σ(k=1,3,Π(j=1,k,j))", u"sum(k,1,3,prod(j,1,k,j))"},
      {u"2Σ", u"2"},
      {u"Σ(k=1,2,k", u"(k=1,2,k)"},
  };
  expectNormalized(cases);
}

// Each operand is one value: a number or name, a group or a call, with its postfix marks.
TEST(Normalize, InfixCombinatoricsWithTheirOperandRules) {
  // An operand does not reach across an implicit product: in 2sin(30) nCr 2 the left one is
  // sin(30), and in 5 nCr 2x the right one is 2. Chains group from the left, so 10 nCr 3 nCr 2
  // nests the first pair inside. With no right operand the text stays as typed.
  const Case cases[] = {
      {u"5 nCr 2", u"nCr(5,2)"},
      {u"5 nCr", u"5 nCr"},
      {u"(2+3) nPr -1", u"nPr((2+3),-1)"},
      {u"sin(30) nCr 2", u"nCr(sin(30),2)"},
      {u"10 nCr 3 nCr 2", u"nCr(nCr(10,3),2)"},
      {u"2 nCr sin(30)", u"nCr(2,sin(30))"},
      {u"x nPr y+1", u"nPr(x,y)+1"},
      {u"5 nCr 2 nPr 1", u"nPr(nCr(5,2),1)"},
      {u"nCr(5,2)", u"nCr(5,2)"},
      {u") nCr 2", u"nCr(),2)"},
      {u"5 nCr 2!", u"nCr(5,2!)"},
      {u"3!! nPr 2%", u"nPr(3!!,2%)"},
      {u"5 nCr (2)!+1", u"nCr(5,(2)!)+1"},
      {u"2sin(30) nCr 2", u"2*nCr(sin(30),2)"},
      {u"5 nCr -sin(30)", u"nCr(5,-sin(30))"},
      {u"5 nCr 2x", u"nCr(5,2)*x"},
  };
  expectNormalized(cases);
}

TEST(Normalize, ExponentMarksLogBaseAndBalancing) {
  // An E with no number before it gets a mantissa of 1, so E5 is 1E5, while 2E5 and (2)E3 keep
  // theirs. logBASE(8,2) becomes log(8)/log(2), which is 3. Balancing only adds missing closing
  // brackets; a surplus one is left in place.
  const Case cases[] = {
      {u"E5", u"1E5"},
      {u"2E5", u"2E5"},
      {u"2*E-3", u"2*1E-3"},
      {u"2+E3", u"2+1E3"},
      {u"(2)E3", u"(2)E3"},
      {u"6E", u"6E"},
      {u"6Ex", u"6Ex"},
      {u"E", u"1E"},
      {u"2+E", u"2+1E"},
      {u"5%E", u"5%*1E"},
      {u"logBASE(8,2)", u"log(8)/log(2)"},
      {u"log(2,8)", u"log(2,8)"},
      {u"logBASE(8)", u"logBASE(8)"},
      {u"logBASE(8,2", u"log(8)/log(2)"},
      {u"sin(30", u"sin(30)"},
      {u"(1+2))", u"(1+2))"},
  };
  expectNormalized(cases);
}

// A box is raised whole in both readings; lines stored before it keep the scanning rule.
TEST(Normalize, ExponentBoxesAndStoredExponents) {
  const Case cases[] = {
      {u"0.5^\u206130/8.02\u2060", u"0.5^(30/8.02)"},
      {u"2^\u20613+1\u2060x", u"2^(3+1)*x"},
      {u"2^\u20613^\u20612\u2060+1\u2060+1", u"2^(3^(2)+1)+1"},
      {u"2^\u20613\u2060^2\u2060", u"(2^(3))^(2)"},
      {u"e^\u2061√(4)\u2060", u"e^(sqrt(4))"},
      {u"3.5^2\u2060π", u"3.5^(2)*pi"},
      {u"2^3^\u20612\u2060+1", u"2^(3^(2))+1"},
      {u"0.5^30/8.02", u"0.5^30/8.02"},
      {u"3.5^2π", u"3.5^(2*pi)"},
      {u"2^3\u20604", u"2^(3)*4"},
      {u"0.5^\u206130/8.02\u2060", u"0.5^(30/8.02)", NumberBase::dec, AngleMode::deg, true},
      {u"2^3+1", u"2^3+1", NumberBase::dec, AngleMode::deg, true},
      {u"2^2\u2060π", u"2^2*pi", NumberBase::dec, AngleMode::deg, true},
  };
  expectNormalized(cases);
}

// The display conversions after ► are dropped, along with ◄, so only the value before them is
// calculated.
TEST(Normalize, MarkersAreRemoved) {
  const Case cases[] = {
      {u"1/3►f◄►d", u"1/3"}, {u"12►Hex", u"12"},   {u"1+i►r∠θ", u"1+i"},
      {u"2◄►", u"2"},        {u"360►DMS", u"360"}, {u"12►Pfactor", u"12"},
  };
  expectNormalized(cases);
}

// Degrees, minutes and seconds are one angle, converted to the angle mode.
TEST(Normalize, DegreeMinuteSecondEntry) {
  // The parts must come in the order degrees, minutes, seconds to form one sum; 30'15° is out of
  // order and becomes a product of two angles. In degree mode the sum is only bracketed, in
  // gradians 90° gives 90*10/9 = 100, and a ° with no value disappears.
  const Case cases[] = {
      {u"30°15'30\"", u"(30+15/60+30/3600)"},
      {u"sin(30°)", u"sin((30))"},
      {u"sin(30°)", u"sin(((30)*pi/180))", NumberBase::dec, AngleMode::rad},
      {u"90°", u"((90)*10/9)", NumberBase::dec, AngleMode::grad},
      {u"15'30\"", u"(15/60+30/3600)"},
      {u"45'", u"(45/60)"},
      {u"30°30\"", u"(30+30/3600)"},
      {u"(1+2)°", u"((1+2))"},
      {u"x°", u"(x)"},
      {u"2x°", u"2*(x)"},
      {u"1.5E1°", u"(1.5E1)"},
      {u"30°15'+1", u"(30+15/60)+1"},
      {u"°", u""},
      {u"30°°", u"((30))"},
      {u"30'15°", u"(30/60)*(15)"},
  };
  expectNormalized(cases);
}

// The marks ʳ and ᵍ after a value mean radians and gradians and bind like a factorial; the
// letters r and g are names like any other.
TEST(Normalize, RadianAndGradianMarks) {
  // The mark converts from its own unit to the angle mode: 100ᵍ is 100*9/10 = 90 in degrees, and
  // 2ʳ is just bracketed in radians. It binds tighter than division, so π/2ʳ converts only the 2,
  // and the brackets in (π/2)ʳ matter.
  const Case cases[] = {
      {u"(π/2)ʳ", u"(((pi/2))*180/pi)"},
      {u"π/2ʳ", u"pi/((2)*180/pi)"},
      {u"100ᵍ", u"((100)*9/10)"},
      {u"2ʳ", u"(2)", NumberBase::dec, AngleMode::rad},
      {u"100ᵍ", u"((100)*pi/200)", NumberBase::dec, AngleMode::rad},
      {u"1ʳ", u"((1)*200/pi)", NumberBase::dec, AngleMode::grad},
      {u"sin(1)ʳ", u"((sin(1))*180/pi)"},
      // After any operand: a name, π, ans, a variable.
      {u"πʳ", u"((pi)*180/pi)"},
      {u"ansʳ", u"((ans)*180/pi)"},
      {u"xʳ", u"((x)*180/pi)"},
      {u"2xʳ", u"2*((x)*180/pi)"},
      {u"πᵍ", u"((pi)*9/10)"},
      {u"2r", u"2*r"},
      {u"100g", u"100*g"},
      {u"2rand", u"2*rand"},
      {u"x2r", u"x*2*r"},
      {u"2r2", u"2*r2"},
      {u"2g(3)", u"2*g(3)"},
  };
  expectNormalized(cases);
}

// Every function of the engine typed as letters is the call it names, with and without a
// product before it: asin( is no a·sin(, acosh( no a·cosh(.
TEST(Normalize, EveryFunctionNameStaysWhole) {
  // The names come from the engine itself, so a function added there is covered here without a new
  // row.
  const std::vector<std::u16string_view> names = engineFunctionNames();
  // With an empty list the loop would check nothing and the test would still pass.
  ASSERT_FALSE(names.empty());
  for (std::u16string_view name : names) {
    // One argument serves for all functions, however many they take, because the call is only
    // rewritten and not evaluated.
    const std::u16string call = std::u16string(name) + u"(1)";
    const std::string shown = toUtf8(call);
    EXPECT_EQ(normalize(call, NumberBase::dec, AngleMode::deg), call) << shown;
    EXPECT_EQ(normalize(u"2" + call, NumberBase::dec, AngleMode::deg), u"2*" + call) << shown;
    EXPECT_EQ(normalize(u"x" + call, NumberBase::dec, AngleMode::deg), u"x*" + call) << shown;
    EXPECT_EQ(normalize(u"(3)" + call, NumberBase::dec, AngleMode::deg), u"(3)*" + call) << shown;
  }
}

// The rectangular-polar conversions keep the digit inside their names.
TEST(Normalize, RectangularPolarNamesStayWhole) {
  // In 2p2r_y the first 2 is a factor and the second belongs to the name.
  const Case cases[] = {
      {u"r2p_r(3,4)", u"r2p_r(3,4)"},    {u"r2p_t(1,1)", u"r2p_t(1,1)"},
      {u"p2r_x(2,60)", u"p2r_x(2,60)"},  {u"2p2r_y(2,30)", u"2*p2r_y(2,30)"},
      {u"xp2r_x(1,0)", u"x*p2r_x(1,0)"},
  };
  expectNormalized(cases);
}

// π multiplies its neighbours instead of gluing into a name.
TEST(Normalize, PiIsAFactor) {
  // π is replaced by the letters pi, so without the inserted * the text xπ would turn into the
  // single name xpi.
  const Case cases[] = {
      {u"xπ", u"x*pi"},
      {u"iπ", u"i*pi"},
      {u"ππ", u"pi*pi"},
      {u"πx", u"pi*x"},
      {u"e^(iπ)", u"e^(i*pi)"},
      {u"π2", u"pi*2"},
      {u"(1)π", u"(1)*pi"},
      {u"3!π", u"3!*pi"},
      {u"π(2)", u"pi*(2)"},
      {u"\u200Dcπ", u"\u200Dc*pi"},
      {u"π\u200Dc", u"pi*\u200Dc"},
      {u"π√(2)", u"pi*sqrt(2)"},
      {u"π+π", u"pi+pi"},
  };
  expectNormalized(cases);
}

TEST(NormalizeSteps, EachStepAlone) {
  using namespace normalization;
  // These calls bypass the rest of the chain, so no products are inserted and no brackets balanced
  // unless the step does it itself. Nested templates are used because one call has to rewrite all
  // levels.
  EXPECT_EQ(rewriteMfrac(u"mfrac(mfrac(1,2,3),4,5)"), u"((((1)+(2)/(3)))+(4)/(5))");
  EXPECT_EQ(rewriteFrac(u"frac(1,frac(2,3))"), u"((1)/(((2)/(3))))");
  EXPECT_EQ(rewriteClassicSumProd(u"prod(sum(a,b,c,d),e,f,g)"), u"prod(e,f,g,sum(b,c,d,a))");
  EXPECT_EQ(expandSigmaProd(u"Σ(k=1,2,Σ(j=▯,k,j))"), u"sum(k,1,2,sum(j,,k,j))");
  EXPECT_EQ(rewriteLoneExponent(u"EE5"), u"E1E5");
  // A suffix with another letter right after it is not read as one, a number too large to convert
  // keeps its suffix, and the digits behind a constant mark are skipped.
  EXPECT_EQ(rewriteBaseNPreprocess(u"1Fhx", NumberBase::hex), u"1Fhx");
  EXPECT_EQ(rewriteBaseNPreprocess(u"99999999999999999999h", NumberBase::dec),
            u"99999999999999999999h");
  EXPECT_EQ(rewriteBaseNPreprocess(u"\u200DF2h+2h", NumberBase::dec), u"\u200DF2h+2");
  EXPECT_EQ(balanceParentheses(u"((("), u"((()))");
}

// Every step takes any text: unbalanced templates, lone surrogates, very long and deeply nested
// lines.
TEST(Normalize, SurvivesArbitraryText) {
  // A thousand nested templates each; the closing parts are appended separately so that both lines
  // are well formed and get rewritten at every level.
  std::u16string deepFrac;
  std::u16string deepSum;
  for (int i = 0; i < 1000; ++i) {
    deepFrac += u"frac(";
    deepSum += u"Σ(x=1,2,";
  }
  deepSum += u"1" + std::u16string(1000, u')');
  deepFrac += u"1";
  for (int i = 0; i < 1000; ++i) deepFrac += u",2)";
  const std::u16string texts[] = {
      std::u16string{char16_t{0xD800}, u'π', char16_t{0xDFFF}, u'°', char16_t{0xDC00}},
      u"mfrac(frac(Σ(,)ˣ√ˣ√",
      u")))(((,,,nCr nPr logBASE(",
      u"°'\"rg°",
      std::u16string(100000, u'('),
      std::u16string(100000, u'π'),
      std::u16string(100000, u'x'),
      std::u16string(50000, u'E') + u"5",
      deepFrac,
      deepSum,
      u"sum(sum(sum(sum(",
      u"Σ(Σ(Σ(x=",
      u"FFh1b10o2d",
  };
  // The results are discarded: the check is that each call returns. Long lines run only in
  // decimal, short ones in the other three bases too.
  for (const std::u16string& text : texts) {
    const bool small = text.size() < 100;
    for (NumberBase base : {NumberBase::hex, NumberBase::bin, NumberBase::oct}) {
      if (small) normalize(text, base, AngleMode::rad);
    }
    normalize(text, NumberBase::dec, AngleMode::rad);
  }
  // The start of each result shows that the deep lines were really rewritten and not passed
  // through as frac( or Σ(.
  const std::u16string deep = normalize(deepFrac, NumberBase::dec, AngleMode::deg);
  EXPECT_EQ(deep.substr(0, 8), u"((((((((");
  EXPECT_EQ(normalize(deepSum, NumberBase::dec, AngleMode::deg).substr(0, 12), u"sum(x,1,2,su");
}

}  // namespace
}  // namespace numeryx
