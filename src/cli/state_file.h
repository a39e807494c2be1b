#pragma once

#include <QString>
#include <optional>
#include <string>

#include "platform/qsettings_store.h"

namespace numeryx {

// Why the file of `store` cannot be the state file of --state, in words for the user, or
// nothing when it can: a missing or empty file becomes a new store, and an existing one must be
// readable and hold at least one of the calculator's "calc_" keys, so that a run never
// rewrites a file of another program.
std::optional<std::string> stateFileProblem(const QSettingsStore& store);

}  // namespace numeryx
