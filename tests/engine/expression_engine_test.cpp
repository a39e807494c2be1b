/*
 * Feeds whole input lines to the expression engine and checks the value, or the message it fails
 * with, through EngineSetup and failureOf. Tables cover grammar, rounding noise and failures;
 * separate tests cover variable scope, random draws, user functions, the limits on recursion and
 * steps, and the search for free variables. Table loops build a new EngineSetup per case, while
 * tests about state that lasts between calls keep one setup or one engine on purpose.
 */
#include "engine/expression_engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/utf8.h"
#include "engine_test_support.h"

namespace numeryx {
namespace {

using testing::EngineSetup;
using testing::failureOf;

// classic defaults to false, so a case names it just where the two ways of grouping powers matter.
struct ValueCase {
  std::u16string_view line;
  double expected;
  bool classic = false;
};

// Chained powers group from the right, or from the left in classic mode: 2^3^2 is 2^9 = 512 or 8^2
// = 64, and 2^-3^2 is 2^-9 or (1/8)^2 = 1/64. Bit words work on the low 32 bits, so 4294967301 =
// 2^32+5 and 7 gives 5. A sum of 5001 terms is the longest accepted here; 5002 terms stand in the
// failure table.
TEST(ExpressionEngine, EvaluatesGrammarAndAssociativity) {
  const ValueCase cases[] = {
      {u"1+2*3", 7},
      {u"(1+2)*3", 9},
      {u"10-4-3", 3},
      {u"100/10/5", 2},
      {u"2^3^2", 512},
      {u"2^3^2", 64, true},
      {u"2^-3^2", std::pow(2, -9)},
      {u"2^-3^2", 1.0 / 64, true},
      {u"-2^2", -4},
      {u"-2^2", -4, true},
      {u"2^-1", 0.5},
      {u"2^-1", 0.5, true},
      {u"2^3!", 64},
      {u"3!!", 720},
      {u"--3", 3},
      {u"+-+3", -3},
      {u"6 and 3", 2},
      {u"6 or 3", 7},
      {u"6 xor 3", 5},
      {u"6 xnor 3", -6},
      {u"6 nand 3", -3},
      {u"6 AND 3", 2},
      {u"1+1 and 3", 2},
      {u"4294967301 and 7", 5},
      {u".5", 0.5},
      {u"5.", 5},
      {u"1e3", 1000},
      {u"2E-3", 0.002},
      {u"1E+2", 100},
      {u"10^99", 1e99},
      {u"min(10^400,5)", 5},
      {u"\t 2 *  3 ", 6},
      {u"2*x", 6},
      {u"X", 3},
      {u"pi", 3.141592653589793},
      {u"PI", 3.141592653589793},
      {u"e", 2.718281828459045},
      {u"sum(k,1,100,k)", 5050},
      {u"prod(k,1,5,k)", 120},
      {u"sum(k,5,1,k)", 0},
      {u"prod(k,5,1,k)", 1},
      {u"sum(k,1,5001,k)", 12507501},
      {u"SUM(k,1,3,k^2)", 14},
      {u"sum((k),1,3,k)", 6},
      {u"sum(k,1,3,sum(j,1,k,j))", 10},
      {u"sum(x,1,3,x)+x", 9},
      {u"sum(pi,1,2,pi)", 2 * 3.141592653589793},
      {u"sum(k,1e20,1e20,1)", 1},
  };
  for (const auto& c : cases) {
    EngineSetup setup;
    setup.classic = c.classic;
    // With x at 3, sum(x,1,3,x)+x must be 6+3 = 9: the loop variable hides the outer x inside the
    // sum and gives it back afterwards.
    setup.variables.set(u"x", 3);
    EXPECT_DOUBLE_EQ(setup.evaluate(c.line), c.expected)
        << toUtf8(c.line) << (c.classic ? " (classic)" : "");
  }
}

// "%" is a postfix hundredth that binds like "!": tighter than "^", applied in the order written.
TEST(ExpressionEngine, PercentIsAPostfixHundredth) {
  // The percent sign does not look at the left operand, so 200+15% is 200.15 and not 230. 3!% is
  // 6/100, and 2^50% takes the hundredth first and gives 2^0.5.
  const ValueCase cases[] = {
      {u"50%", 0.5},        {u"10%^2", 0.01},
      {u"50%^2", 0.25},     {u"15%*200", 30},
      {u"200+15%", 200.15}, {u"-50%", -0.5},
      {u"3!%", 0.06},       {u"50%%", 0.005},
      {u"(1+1)%", 0.02},    {u"2^50%", std::sqrt(2.0)},
      {u"x%", 0.03},
  };
  for (const auto& c : cases) {
    EngineSetup setup;
    setup.variables.set(u"x", 3);
    EXPECT_DOUBLE_EQ(setup.evaluate(c.line), c.expected) << toUtf8(c.line);
  }
  // One division by 100, not a product with the inexact 0.01 (which gives 0.5700000000000001).
  EXPECT_EQ(EngineSetup().evaluate(u"57%"), 0.57);
  EXPECT_EQ(EngineSetup().evaluateComplex(u"50%*i"), (Complex{0, 0.5}));
  EXPECT_EQ(failureOf([] { EngineSetup().evaluate(u"%5"); }), u"Syntax");
  // After the postfix sign the 2 is left over, so % cannot serve as a remainder operator.
  EXPECT_EQ(failureOf([] { EngineSetup().evaluate(u"5%2"); }), u"Syntax");
}

// Rounding noise is decided where it arises: a cancelling sum or difference, a trigonometric
// value at a multiple of π/2 in radians. Tiny values that are no noise stay.
TEST(ExpressionEngine, NoiseBecomesZeroAndTinyValuesStay) {
  // In doubles 1-0.9-0.1 leaves about -2.8e-17. If that survived, doubling it would swamp the
  // 1E-20 in the last case, so cleaning up the final result alone would not be enough. The
  // difference 1.6E-19-1.5E-19 is as tiny but is a real part of its operands and must stay.
  const ValueCase cases[] = {
      {u"1-0.9-0.1", 0},
      {u"sqrt(2)^2-2", 0},
      {u"0.1+0.2-0.3", 0},
      {u"sum(k,1,10,0.1)-1", 0},
      {u"sum(k,1,3,(-1)^k*0.1)+0.1", 0},
      {u"1.6E-19", 1.6e-19},
      {u"6.626E-34*1", 6.626e-34},
      {u"1.6E-19-1.5E-19", 1.6e-19 - 1.5e-19},
      {u"2*(1-0.9-0.1)+1E-20", 1e-20},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EngineSetup().evaluate(c.line), c.expected) << toUtf8(c.line);
  EngineSetup radians;
  radians.angleMode = AngleMode::rad;
  EXPECT_EQ(radians.evaluate(u"sin(pi)"), 0);
  EXPECT_EQ(radians.evaluate(u"cos(pi/2)+sin(2*pi)"), 0);
  // The double nearest π/2 is not the pole itself, and a plain tangent there gives a huge finite
  // number. The failure depends on the multiple of π/2 being recognised.
  EXPECT_EQ(failureOf([&] { radians.evaluate(u"tan(pi/2)"); }), u"Definitionsbereich");
  EXPECT_EQ(failureOf([&] { radians.evaluate(u"tan(-3*pi/2)"); }), u"Definitionsbereich");
  // Both parts come to 0.30000000000000004-0.3, so the real and the imaginary part must each be
  // cleared.
  const Complex sum = EngineSetup().evaluateComplex(u"(0.1+0.2*i)+(0.2+0.1*i)-(0.3+0.3*i)");
  EXPECT_EQ(sum, (Complex{0, 0}));
}

struct FailureCase {
  std::u16string_view line;
  std::u16string_view message;
};

// The messages also fix the order of checks. 1/0+sum(k) reports the division because the wrong
// argument count surfaces when evaluation reaches the sum, and foo(1/0) does so because arguments
// are evaluated before the name is looked up. 10^100 is refused as too large to show, whereas
// 10^400 is already infinite as a double. 1e-400 underflows to zero, hence the division failure.
TEST(ExpressionEngine, FailsWithTheCalculatorsMessages) {
  const FailureCase cases[] = {
      {u"", u"Leere Eingabe"},
      {u"  \t ", u"Leere Eingabe"},
      {u"()", u"Syntax"},
      {u"(2", u"Erwarte )"},
      {u"sin(2", u"Erwarte )"},
      {u"max(1,2", u"Erwarte )"},
      {u"(1))", u"Syntax"},
      {u"1,2", u"Syntax"},
      {u"1 2", u"Syntax"},
      {u"1.5.5", u"Syntax"},
      {u"2x", u"Syntax"},
      {u"2(3)", u"Syntax"},
      {u"2pi", u"Syntax"},
      {u"i", u"Syntax"},
      {u"q", u"Syntax"},
      {u"1+", u"Syntax"},
      {u"*2", u"Syntax"},
      {u"2#3", u"Syntax"},
      {u".", u"Syntax"},
      {u"1/0", u"Division\nby 0"},
      {u"0/0", u"Division\nby 0"},
      {u"1/(-0)", u"Division\nby 0"},
      {u"(-8)^(1/3)", u"Mathematischer Fehler"},
      {u"10^400", u"Mathematischer Fehler"},
      {u"0*10^400", u"Mathematischer Fehler"},
      {u"10^100", u"Overflow"},
      {u"-10^100", u"Overflow"},
      {u"2\u22203", u"Unbekannter Operator: \u2220"},
      {u"171!", u"Wert zu gross"},
      {u"2.5!", u"Fakultaet nur fuer ganze Zahlen >= 0"},
      {u"(-1)!", u"Fakultaet nur fuer ganze Zahlen >= 0"},
      {u"(0/1e-400)!", u"Division\nby 0"},
      {u"sum(k,1,5002,k)", u"sum: Bereich zu gross"},
      {u"sum(k,1.5,3,k)", u"sum: Grenzen muessen ganzzahlig sein"},
      {u"prod(k,1,2.5,k)", u"prod: Grenzen muessen ganzzahlig sein"},
      {u"sum(2,1,3,k)", u"sum: erstes Argument muss Variablenname sein"},
      {u"sum(k+1,1,3,k)", u"sum: erstes Argument muss Variablenname sein"},
      {u"Sum(k,1,3)", u"sum erwartet 4 Argumente"},
      {u"prod(k,1,3,k,5)", u"prod erwartet 4 Argumente"},
      {u"sum(k,-10^400,1,k)", u"sum: Bereich zu gross"},
      {u"sum(k,1,3,q)", u"Syntax"},
      {u"1/0+sum(k)", u"Division\nby 0"},
      {u"sum(k,1/0,2,k)", u"Division\nby 0"},
      {u"foo(1)", u"Unbekannte Funktion: foo"},
      {u"Foo(1)", u"Unbekannte Funktion: Foo"},
      {u"foo(1/0)", u"Division\nby 0"},
      {u"sin(1,2)", u"sin erwartet 1 Argument(e)"},
      {u"7 and 1/0", u"Division\nby 0"},
      {u"(1/10^-400) and 1", u"Division\nby 0"},
  };
  for (const auto& c : cases) {
    EngineSetup setup;
    // failureOf returns nothing on success, so a line that evaluates without failing is a mismatch
    // too.
    EXPECT_EQ(failureOf([&] { setup.evaluate(c.line); }), std::u16string(c.message))
        << toUtf8(c.line);
  }
}

TEST(ExpressionEngine, BitWordsRejectNonFiniteOperands) {
  EngineSetup setup;
  // Just the fact of a failure is required here, not its wording.
  EXPECT_TRUE(failureOf([&] { setup.evaluate(u"10^400 and 1"); }).has_value());
}

TEST(ExpressionEngine, NeverChangesTheCallersVariables) {
  EngineSetup setup;
  setup.variables.set(u"x", 7);
  const VariableMap before = setup.variables;
  // One engine serves both calls, so the second shows that the loop variable q is gone after the
  // sum that introduced it.
  ExpressionEngine engine = setup.engine();
  EXPECT_DOUBLE_EQ(engine.evaluate(u"sum(x,1,3,x)+sum(q,1,2,q)"), 9);
  EXPECT_EQ(failureOf([&] { engine.evaluate(u"sum(q,1,2,q)+q"); }), u"Syntax");
  // Checked after a failed call as well, since an exception must not leave a loop variable behind
  // in the caller's map.
  EXPECT_EQ(setup.variables, before);
}

// Names typed in a line are lowered before the lookup, but the map's keys are taken as stored.
// MEANX therefore finds "meanx", while a key such as "Big" cannot be reached by any spelling.
TEST(ExpressionEngine, FindsVariablesOnlyByTheirLowerCaseKey) {
  EngineSetup setup;
  setup.variables.set(u"Big", 5);
  setup.variables.set(u"meanx", 4);
  EXPECT_EQ(failureOf([&] { setup.evaluate(u"Big"); }), u"Syntax");
  EXPECT_DOUBLE_EQ(setup.evaluate(u"MEANX"), 4);
}

TEST(ExpressionEngine, RandIsDrawnAnewAtEveryUse) {
  EngineSetup setup;
  const double first = setup.evaluate(u"rand");
  EXPECT_GE(first, 0);
  EXPECT_LT(first, 1);
  // A hundred uniform draws add up to 50 with a standard deviation near 2.9, so 30 and 70 lie
  // about seven deviations out.
  const double sum = setup.evaluate(u"sum(k,1,100,rand)");
  EXPECT_GT(sum, 30);
  EXPECT_LT(sum, 70);
  // One draw shared by the whole line would cancel to 0.
  EXPECT_NE(setup.evaluate(u"rand-rand"), 0);
}

TEST(ExpressionEngine, CallsUserFunctions) {
  struct Case {
    std::u16string_view f;
    std::u16string_view g;
    std::u16string_view line;
    double expected;
  };
  // The parameter x hides the caller's x during the call: f(2) with x*y is 2·4 = 8, and
  // f(f(f(5)))+x is 5+4 = 9. Other names are looked up where the call happens, so a body x+k sees
  // the loop variable around it: 11+12+13 = 36.
  const Case cases[] = {
      {u"x^2", u"", u"f(3)", 9},           {u"x^2", u"", u"F(3)", 9},
      {u"x^2", u"f(x)+1", u"g(2)", 5},     {u"x+k", u"", u"sum(k,1,3,f(10))", 36},
      {u"x*y", u"", u"f(2)", 8},           {u"x", u"", u"f(f(f(5)))+x", 9},
      {u"sum(k,1,x,k)", u"", u"f(4)", 10}, {u"2^3^2", u"", u"f(0)", 512},
  };
  for (const auto& c : cases) {
    EngineSetup setup;
    setup.variables.set(u"x", 4);
    setup.variables.set(u"y", 4);
    setup.userFunctions = {{u"f", std::u16string(c.f)}, {u"g", std::u16string(c.g)}};
    EXPECT_DOUBLE_EQ(setup.evaluate(c.line), c.expected) << toUtf8(c.line);
  }
}

TEST(ExpressionEngine, ReportsUserFunctionFailures) {
  // Text left over after a complete body, as in h, gets the message that names the function; a
  // body that breaks midway, as in s and p, keeps the plain parser message. F() echoes the name as
  // typed, but R(1) reports r, because the call that goes too deep is the one written in the body.
  const FailureCase cases[] = {
      {u"f(1,2)", u"f erwartet 1 Argument"},
      {u"F()", u"F erwartet 1 Argument"},
      {u"g(1)", u"g ist nicht definiert"},
      {u"h(1)", u"Syntaxfehler in h"},
      {u"r(1)", u"Rekursion in r zu tief"},
      {u"R(1)", u"Rekursion in r zu tief"},
      {u"s(1)", u"Syntax"},
      {u"p(1)", u"Erwarte )"},
      {u"g(1/0)", u"Division\nby 0"},
  };
  for (const auto& c : cases) {
    EngineSetup setup;
    setup.userFunctions = {{u"f", u"x"},    {u"g", u"  "},  {u"h", u"x 1"},
                           {u"r", u"r(x)"}, {u"s", u"x+#"}, {u"p", u"(x"}};
    EXPECT_EQ(failureOf([&] { setup.evaluate(c.line); }), std::u16string(c.message))
        << toUtf8(c.line);
  }
}

TEST(ExpressionEngine, StopsEndlessRecursionAtTheDepthLimit) {
  EngineSetup setup;
  // Depths 0..31 may call; f is called at every even depth, so the call at depth 32 is f's.
  setup.userFunctions = {{u"f", u"g(x)+1"}, {u"g", u"f(x)"}};
  EXPECT_EQ(failureOf([&] { setup.evaluate(u"f(1)"); }), u"Rekursion in f zu tief");
  EXPECT_EQ(failureOf([&] { setup.evaluate(u"g(1)"); }), u"Rekursion in g zu tief");
}

TEST(ExpressionEngine, StopsCalculationsThatWouldRunForAges) {
  EngineSetup setup;
  // Each range is within the limit for a single sum, yet together they ask for 5000^3 = 1.25e11
  // terms, so a budget for the whole evaluation has to stop them.
  EXPECT_EQ(failureOf([&] { setup.evaluate(u"sum(a,1,5000,sum(b,1,5000,sum(c,1,5000,1)))"); }),
            u"Berechnung zu aufwendig");
  // The same nesting hidden in function bodies: the step count must run on across calls and not
  // restart in each.
  setup.userFunctions = {{u"f", u"sum(k,1,5000,g(x))"}, {u"g", u"sum(j,1,5000,x)"}};
  EXPECT_EQ(failureOf([&] { setup.evaluate(u"sum(m,1,5000,f(1))"); }), u"Berechnung zu aufwendig");
}

TEST(ExpressionEngine, AGivenStepLimitStopsSooner) {
  EngineSetup setup;
  // Builds the engine directly because EngineSetup::engine() takes no limit.
  const auto limited = [&setup](std::uint64_t limit) {
    return ExpressionEngine(setup.angleMode, setup.variables, setup.random, setup.userFunctions,
                            setup.classic, limit);
  };
  EXPECT_EQ(limited(kEvaluationStepLimit).evaluate(u"sum(k,1,5000,k)"), 12502500);
  // 10'000 steps are too few for 5000 terms but enough for 500, so the limit counts work inside a
  // term and not just the terms.
  EXPECT_EQ(failureOf([&] { limited(10'000).evaluate(u"sum(k,1,5000,k)"); }),
            u"Berechnung zu aufwendig");
  EXPECT_EQ(limited(10'000).evaluate(u"sum(k,1,500,k)"), 125250);
}

TEST(ExpressionEngine, FindsFreeVariablesInOrderOfAppearance) {
  struct Case {
    std::u16string_view line;
    std::vector<std::u16string> expected;
  };
  // Names come back in lower case and once each, without constants, rand or ans. A sum binds its
  // variable in its body alone, so the k before the sum in k+sum(k,1,3,k) is free. If the first
  // argument is no plain name, nothing is bound and both k and j are reported. In "a b" the search
  // ends with the first complete expression and does not fail.
  const Case cases[] = {
      {u"a*x+sum(k,1,n,k*y)+pi+ans+x", {u"a", u"x", u"n", u"y"}},
      {u"", {}},
      {u"X+x+E+I+RAND", {u"x"}},
      {u"\u200Dc*x", {u"x"}},
      {u"\u200Dxyz", {u"\u200Dxyz"}},
      {u"k+sum(k,1,3,k)", {u"k"}},
      {u"sum(k+j,1,3,k)", {u"k", u"j"}},
      {u"sum(k,1,3,sum(j,1,k,j*m))", {u"m"}},
      {u"f(z)+q(w)", {u"z", u"w"}},
      {u"sum(k,1,k)", {}},
      {u"a b", {u"a"}},
  };
  for (const auto& c : cases) {
    EngineSetup setup;
    EXPECT_EQ(setup.engine().findFreeVariables(c.line), c.expected) << toUtf8(c.line);
  }
  EngineSetup setup;
  // Leftover text is tolerated, but a bracket that is never closed still fails.
  EXPECT_EQ(failureOf([&] { setup.engine().findFreeVariables(u"(a"); }), u"Erwarte )");
}

}  // namespace
}  // namespace numeryx
