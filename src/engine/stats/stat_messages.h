/*
 * Defines the German error texts of the statistics code as inline constexpr UTF-16 views, so
 * sources that include it share one definition of each and nothing is built at run time. The views
 * point at string literals, which live as long as the program.
 */
#pragma once

#include <string_view>

namespace numeryx::stat_messages {

// The texts of every StatComputeError of descriptive statistics and regressions, shown as they
// are.
inline constexpr std::u16string_view kEmptyList = u"Liste ist leer";
inline constexpr std::u16string_view kNeedTwoLists = u"L1 und L2 benoetigt";
inline constexpr std::u16string_view kNoWeight = u"n = 0";
inline constexpr std::u16string_view kNegativeFrequency = u"Haeufigkeit muss >= 0 sein";
inline constexpr std::u16string_view kSingularSystem = u"Lineares System nicht eindeutig loesbar";
// A parabola has three coefficients, so fewer points cannot determine it.
inline constexpr std::u16string_view kQuadraticTooFew = u"QuadraticReg: mindestens 3 Punkte";
// One more coefficient than the parabola, hence one more point.
inline constexpr std::u16string_view kCubicTooFew = u"CubicReg: mindestens 4 Punkte";
inline constexpr std::u16string_view kLnNeedsPositiveX = u"LnReg: alle x > 0 erforderlich";
inline constexpr std::u16string_view kPwrNeedsPositive = u"PwrReg: alle x>0 und y>0 erforderlich";
inline constexpr std::u16string_view kExpNeedsPositiveY = u"ExpReg: alle y > 0 erforderlich";
inline constexpr std::u16string_view kExpENeedsPositiveY = u"expReg: alle y > 0 erforderlich";
inline constexpr std::u16string_view kRecipZeroX = u"RecipReg: x = 0 nicht erlaubt";
// The escapes are a capital sigma and a superscript two.
inline constexpr std::u16string_view kRecipZeroSum = u"RecipReg: \u03A3(1/x)\u00B2 = 0";
inline constexpr std::u16string_view kPropZeroSum = u"PropReg: \u03A3x\u00B2 = 0";

}  // namespace numeryx::stat_messages
