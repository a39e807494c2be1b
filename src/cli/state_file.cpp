/*
 * Decides whether a path may serve as the state file, looking at the file system first and at the
 * stored keys last.
 */
#include "cli/state_file.h"

#include <QFile>
#include <QFileInfo>

namespace numeryx {

std::optional<std::string> stateFileProblem(const QSettingsStore& store) {
  const QFileInfo info(store.fileName());
  if (!info.exists()) return std::nullopt;
  if (info.isDir()) return "is a folder, not a state file";
  QFile file(store.fileName());
  if (!file.open(QIODevice::ReadOnly)) return "cannot be read";
  // An empty file has no keys, so without this return the loop below would lead to the refusal.
  if (file.size() == 0) return std::nullopt;
  for (const QString& key : store.keys()) {
    if (key.startsWith(QLatin1String("calc_"))) return std::nullopt;
  }
  return "is not a state file of this calculator (it has no calc_ key); it is left as it is";
}

}  // namespace numeryx
