#pragma once

#include <string_view>

namespace numeryx {

// The input line's template syntax. A template is written inline: its opening, its parts
// split at commas of its own depth, and ")"; an empty part holds the slot "▯", and the cursor
// stands on a slot as on one position. A power is "^" followed by its exponent. Lengths count
// UTF-16 code units.

inline constexpr char16_t kSlot = u'▯';
inline constexpr std::u16string_view kSlotText = u"▯";

inline constexpr char16_t kPowerMark = u'^';
// After a value: the value is in radians or gradians, whatever the angle mode.
inline constexpr char16_t kRadianMark = u'\u02B3';   // ʳ
inline constexpr char16_t kGradianMark = u'\u1D4D';  // ᵍ
// Where ► has left an exponent: what follows stands on the base line. It is never drawn and
// normalisation drops it; it survives recall and saving as part of the line's text.
inline constexpr char16_t kExponentEnd = u'\u2060';
// Right after "^": the exponent is a box that holds everything up to its matching end mark, as
// a fraction's part holds everything up to its separator. Never drawn; normalisation turns the
// box into a parenthesised exponent. A "^" without it keeps the scanning rule of older lines.
inline constexpr char16_t kExponentOpen = u'\u2061';
inline constexpr char16_t kSumSymbol = u'Σ';
inline constexpr char16_t kProductSymbol = u'Π';

inline constexpr std::u16string_view kFracOpening = u"frac(";
inline constexpr std::u16string_view kMfracOpening = u"mfrac(";
inline constexpr std::u16string_view kSqrtOpening = u"√(";
inline constexpr std::u16string_view kNthRootOpening = u"ⁿ√(";
inline constexpr std::u16string_view kAbsOpening = u"abs(";
inline constexpr std::u16string_view kLogOpening = u"log(";
inline constexpr std::u16string_view kSumOpening = u"Σ(";
inline constexpr std::u16string_view kProductOpening = u"Π(";
// The powers of the eˣ and 10ˣ key; typing in front of them never overwrites them.
inline constexpr std::u16string_view kExpPower = u"e^";
inline constexpr std::u16string_view kTenPower = u"10^";

// The templates as the keys write them, with every part empty. Σ and Π start with their loop
// variable x; their slots are the lower bound, the upper bound and the expression.
inline constexpr std::u16string_view kEmptyFrac = u"frac(▯,▯)";
inline constexpr std::u16string_view kEmptyMfrac = u"mfrac(▯,▯,▯)";
inline constexpr std::u16string_view kEmptySqrt = u"√(▯)";
inline constexpr std::u16string_view kEmptyNthRoot = u"ⁿ√(▯,▯)";
inline constexpr std::u16string_view kEmptyAbs = u"abs(▯)";
inline constexpr std::u16string_view kEmptyLogBase = u"log(▯,▯)";
inline constexpr std::u16string_view kExponentBoxOpening = u"^\u2061";
inline constexpr std::u16string_view kEmptyExponentBox = u"^\u2061▯\u2060";
// The x² key's power: closed, so that what follows stands on the base line.
inline constexpr std::u16string_view kClosedSquare = u"^2\u2060";
inline constexpr std::u16string_view kEmptyLoopParts = u"x=▯,▯,▯)";

constexpr int lengthOf(std::u16string_view text) { return static_cast<int>(text.size()); }

// Where the first part starts, counted from the template's first character.
inline constexpr int kFracOpeningLength = lengthOf(kFracOpening);
inline constexpr int kMfracOpeningLength = lengthOf(kMfracOpening);
inline constexpr int kSqrtOpeningLength = lengthOf(kSqrtOpening);
inline constexpr int kNthRootOpeningLength = lengthOf(kNthRootOpening);
inline constexpr int kAbsOpeningLength = lengthOf(kAbsOpening);
inline constexpr int kLogOpeningLength = lengthOf(kLogOpening);
inline constexpr int kExponentBoxOpeningLength = lengthOf(kExponentBoxOpening);
inline constexpr int kLoopOpeningLength = lengthOf(kSumOpening);
static_assert(lengthOf(kProductOpening) == kLoopOpeningLength);
// The lower bound of Σ and Π, behind "x=".
inline constexpr int kLoopLowerBoundOffset = kLoopOpeningLength + lengthOf(u"x=");

}  // namespace numeryx
