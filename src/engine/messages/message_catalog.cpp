/*
 * Fills in message templates at run time and checks at compile time that ids and texts agree.
 */
#include "engine/messages/message_catalog.h"

namespace numeryx {
namespace {

constexpr bool catalogMatchesIds() {
  for (std::size_t index = 0; index < kMessageIdCount; ++index) {
    if (messageTemplate(static_cast<MessageId>(index)).empty()) return false;
  }
  // A text for an id appended after errorScreenTitle makes this false and stops the build.
  return messageTemplate(static_cast<MessageId>(kMessageIdCount)).empty();
}
static_assert(catalogMatchesIds(), "every MessageId needs a text, and kMessageIdCount the last id");

}  // namespace

std::u16string messageText(MessageId id, std::u16string_view first, std::u16string_view second) {
  const std::u16string_view pattern = messageTemplate(id);
  std::u16string text;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const std::u16string_view rest = pattern.substr(at);
    if (rest.starts_with(u"{1}")) {
      text += first;
      // Two here plus the loop's own step skip the placeholder's three characters.
      at += 2;
    } else if (rest.starts_with(u"{2}")) {
      text += second;
      at += 2;
    } else {
      text += pattern[at];
    }
  }
  return text;
}

}  // namespace numeryx
