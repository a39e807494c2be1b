#pragma once

#include <string>

#include "engine/messages/message_catalog.h"
#include "engine/messages/message_id.h"

namespace numeryx {

// One failure as the code reports it: what went wrong and the names its text fills in.
struct Message {
  MessageId id;
  std::u16string first;
  std::u16string second;
};

inline std::u16string messageText(const Message& message) {
  return messageText(message.id, message.first, message.second);
}

}  // namespace numeryx
