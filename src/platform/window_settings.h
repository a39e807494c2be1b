#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <optional>

namespace numeryx {

// How the window was left: its geometry as QWidget::saveGeometry wrote it, and the key-log
// panel. Kept in a file of its own, beside the calculator's store and never in it: that store
// holds exactly the calculator's state, and a reset empties it.
struct WindowState {
  QByteArray geometry;  // empty: none saved yet
  bool panelOpen = false;
  std::optional<double> panelWidth;
};

class WindowSettings {
 public:
  // "window.conf" beside the calculator's store, under the user's XDG config folder.
  WindowSettings();
  // An INI file at `path`.
  explicit WindowSettings(const QString& path);

  // A value of the wrong type counts as not saved.
  WindowState load() const;
  // False when the file could not be written.
  bool save(const WindowState& state);

  QString fileName() const { return settings_.fileName(); }

 private:
  QSettings settings_;
};

}  // namespace numeryx
