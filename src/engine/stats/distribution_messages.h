/*
 * Holds the German error texts as constexpr UTF-16 views of string literals, so they need no
 * allocation and stay valid for the whole run.
 */
#pragma once

#include <string_view>

namespace numeryx::distribution_messages {

// The texts of every StatComputeError of the distributions, shown as they are.
inline constexpr std::u16string_view kSigma = u"sigma > 0 erforderlich";
// Both ends are excluded, since the quantile is infinite at 0 and 1; kProbability includes them.
inline constexpr std::u16string_view kInvNorm = u"invNorm: p in (0,1)";
inline constexpr std::u16string_view kTrials = u"n >= 0 erforderlich";
inline constexpr std::u16string_view kProbability = u"p in [0,1] erforderlich";
inline constexpr std::u16string_view kMean = u"mu >= 0 erforderlich";
inline constexpr std::u16string_view kWholeBounds = u"a, b ganzzahlig erforderlich";
inline constexpr std::u16string_view kOrderedBounds = u"a <= b erforderlich";
inline constexpr std::u16string_view kInvBinomArea = u"invBinom: alpha in [0,1]";

}  // namespace numeryx::distribution_messages
