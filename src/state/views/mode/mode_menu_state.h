#pragma once

namespace numeryx {

// The mode grid's cursor: a row of the mode table and an option within it.
struct ModeMenuState {
  int row = 0;
  int column = 0;
};

}  // namespace numeryx
