#pragma once

namespace numeryx {

// The reset question's highlight: 0 is "1:No", 1 is "2:Yes".
struct ResetState {
  int index = 0;
};

}  // namespace numeryx
