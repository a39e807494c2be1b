#pragma once

namespace numeryx {

// What one key did, for the callers that show or log it (the window's key log, numeryx-cli).
struct KeyOutcome {
  bool secondUsed = false;     // an armed 2nd was used up by the key
  bool viewChanged = false;    // another view shows
  bool valueProduced = false;  // a new entry went into the history

  friend bool operator==(const KeyOutcome&, const KeyOutcome&) = default;
};

}  // namespace numeryx
