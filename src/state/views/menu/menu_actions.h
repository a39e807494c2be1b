#pragma once

#include <array>
#include <string_view>

#include "state/controller/key_context.h"

namespace numeryx {

inline constexpr std::u16string_view kConstActionPrefix = u"const:";
inline constexpr std::u16string_view kRecallActionPrefix = u"recall:";

// How a menu item's action is carried out: the first rule whose prefix starts the action owns
// it; apply gets the rest of the action and says whether the calculator returns to the view the
// menu came from (false: the action opened another view).
struct ActionRule {
  std::u16string_view prefix;
  bool (*apply)(KeyContext& context, std::u16string_view rest);
  // The action writes into the line the menu came from (and so works from every editor); the
  // others act on the main line's result or open views of their own.
  bool writesIntoLine;
};

// The rule that owns `action`; the last rule, with the empty prefix, inserts plain texts.
const ActionRule& actionRuleFor(std::u16string_view action);

// Whether `rule` is the one for plain texts.
bool insertsPlainText(const ActionRule& rule);

// Carries out the action; true when the menu is done and the view it came from is to show.
bool applyMenuAction(KeyContext& context, std::u16string_view action);

}  // namespace numeryx
