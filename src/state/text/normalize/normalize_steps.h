#pragma once

#include <string>
#include <string_view>

#include "engine/angle_mode.h"
#include "state/format/modes.h"

// The steps of normalize, in the order it applies them; each maps a text to a text. They are
// separate so that each can be tested with its own examples; only normalize chains them.
namespace numeryx::normalization {

// 2^3x -> 2^(3x), e^√(2) -> e^(√(2)): each exponent, as far as it reaches, in parentheses;
// the exponent-end and box marks are dropped.
std::u16string groupExponents(std::u16string_view text);
// For the one-line reading: each exponent box in parentheses, the other end marks dropped.
std::u16string flattenExponents(std::u16string_view text);
// "2's(" and numbers with a type suffix (1Fh, 101b, 17o, 2.5d), then in the bin, hex and oct
// bases every plain number; constant tokens are left alone.
std::u16string rewriteBaseNPreprocess(std::u16string_view text, NumberBase base);
// W⎵N/D (the one-line mixed number) -> (W+N/D); a lone ⎵ -> +.
std::u16string rewriteClassicMixedNumbers(std::u16string_view text);
// mfrac(W,N,D) -> ((W)+(N)/(D)), mfrac(-W,N,D) -> (-((W)+(N)/(D))), innermost first.
std::u16string rewriteMfrac(std::u16string_view text);
// frac(N,D) -> ((N)/(D)): one value, so that it divides and raises as a whole.
std::u16string rewriteFrac(std::u16string_view text);
// n ˣ√ x (the whole line on each side) -> nthroot(n,x).
std::u16string rewriteClassicNthRoot(std::u16string_view text);
// A line ending in a blank and a unit or temperature key -> the calculation on what precedes.
std::u16string rewriteConversions(std::u16string_view text);
// ×, ÷, π (a factor next to its neighbours), √, and the result markers.
std::u16string rewriteSymbols(std::u16string_view text);
// Products between names, as in a textbook: 2xy -> 2x*y, xsin(30) -> x*sin(30), e2 -> e*2,
// x(1) -> x*(1). Only names the keys type are split; calls stay calls (f(2), ncr(5,2)), and
// identifiers with other letters (capitals, so hex digits and the exponent mark) stay as they
// are.
std::u16string insertProductsBetweenNames(std::u16string_view text);
// 30°15'30", 2r, 100g -> the angle in the angle mode; lone marks are dropped.
std::u16string rewriteAngleNotation(std::u16string_view text, AngleMode angleMode);
std::u16string rewriteInverseTrig(std::u16string_view text);
// sum(e,v,a,b) -> sum(v,a,b,e), also nested.
std::u16string rewriteClassicSumProd(std::u16string_view text);
// Σ(v=a,b,e) -> sum(v,a,b,e), Π -> prod.
std::u16string expandSigmaProd(std::u16string_view text);
// E5 -> 1E5 where the E follows no number; a lone E without exponent digits becomes 1E, which
// the engine rejects.
std::u16string rewriteLoneExponent(std::u16string_view text);
// 2x -> 2*x, (1)(2) -> (1)*(2) and 15%200 -> 15%*200; never before an E, the exponent mark.
std::u16string insertProductAfterDigit(std::u16string_view text);
std::u16string insertProductAfterGroup(std::u16string_view text);
// a nCr b -> nCr(a,b), a nPr b -> nPr(a,b).
std::u16string expandInfixCombinatorics(std::u16string_view text);
// logBASE(x,b) -> log(x)/log(b).
std::u16string rewriteLogBase(std::u16string_view text);
// Closes every "(" left open at the end.
std::u16string balanceParentheses(std::u16string_view text);

}  // namespace numeryx::normalization
