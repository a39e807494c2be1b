#pragma once

#include <string_view>

#include "engine/messages/message_catalog.h"

namespace numeryx {

// The result text of a failed calculation and of a value that has no number to show (NaN, ±∞).
inline constexpr std::u16string_view kFailedResult = messageTemplate(MessageId::failedResult);

inline bool isFailedResult(std::u16string_view result) { return result == kFailedResult; }

}  // namespace numeryx
