#pragma once

#include <QSettings>
#include <QString>

#include "state/persistence/key_value_store.h"

namespace numeryx {

// The KeyValueStore over QSettings. Writes go to disk atomically on sync (a temporary file
// renamed over the old one), so a crash mid-save leaves the previous state readable. An INI
// file keeps only texts: the typed reads also accept a text that reads as their type.
class QSettingsStore : public KeyValueStore {
 public:
  // The app's store at the platform's standard location for organisation and application
  // "Numeryx" (on Linux under the user's XDG config folder).
  QSettingsStore();
  // An INI file at `path`, created by the first sync.
  explicit QSettingsStore(const QString& path);

  std::optional<std::u16string> getText(std::string_view key) const override;
  std::optional<std::int64_t> getInteger(std::string_view key) const override;
  std::optional<double> getDouble(std::string_view key) const override;
  std::optional<bool> getBool(std::string_view key) const override;

  void setText(std::string_view key, std::u16string_view value) override;
  void setInteger(std::string_view key, std::int64_t value) override;
  void setDouble(std::string_view key, double value) override;
  void setBool(std::string_view key, bool value) override;
  void remove(std::string_view key) override;

  bool sync() override;

  QString fileName() const { return settings_.fileName(); }
  // Every key the store holds, also those of other programs.
  QStringList keys() const { return settings_.allKeys(); }

 private:
  QSettings settings_;
};

}  // namespace numeryx
