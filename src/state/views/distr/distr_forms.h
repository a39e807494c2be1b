#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "state/controller/key_context.h"
#include "state/views/distr/distr_state.h"

namespace numeryx {

inline constexpr std::u16string_view kSaveToLabel = u"SAVE TO";
inline constexpr std::u16string_view kXListLabel = u"xLIST";
inline constexpr std::u16string_view kTrialsLabel = u"TRIALS=n";
inline constexpr std::u16string_view kSuccessLabel = u"p(SUCCESS)";
inline constexpr std::u16string_view kLowerBoundLabel = u"LOWERbnd";

// The STORE options of the result screen; 0 stores nothing.
inline constexpr auto kDistrStoreOptions =
    std::to_array<std::u16string_view>({u"No", u"x", u"y", u"z", u"t", u"a", u"b", u"c", u"d"});

// The DISTR items ("distr:" + item): the normal functions and invBinom open their form, the
// binomial and Poisson ones the choice of their mode. False: the main view is not to show.
bool applyDistrAction(KeyContext& context, std::u16string_view item);

// The modes a function offers: SINGLE, LIST and ALL for the binomial ones, SINGLE and LIST for
// the Poisson ones, none for the normal ones.
std::span<const std::u16string_view> offeredDistrModes(std::u16string_view kind);

// The form of `kind` in `mode` with every field at its default.
std::vector<DistrField> defaultDistrFields(std::u16string_view kind, std::u16string_view mode);

// "L1" -> "L2" -> "L3" -> "L1" and back; anything else becomes "L1".
std::u16string_view nextListOption(std::u16string_view value);
std::u16string_view previousListOption(std::u16string_view value);
// 0..2 for "L1".."L3"; -1 for anything else.
int listOptionIndex(std::u16string_view value);

}  // namespace numeryx
