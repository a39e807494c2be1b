/*
 * Carries a WindowState to and from three QSettings keys. Loading starts from the defaults and
 * replaces only what can be read; saving writes through to the file before it reports success.
 */
#include "platform/window_settings.h"

#include <QMetaType>
#include <QVariant>

namespace numeryx {
namespace {

constexpr char kGeometry[] = "window/geometry";
constexpr char kPanelOpen[] = "window/panelOpen";
constexpr char kPanelWidth[] = "window/panelWidth";

}  // namespace

WindowSettings::WindowSettings() : settings_(QStringLiteral("Numeryx"), QStringLiteral("window")) {}

WindowSettings::WindowSettings(const QString& path) : settings_(path, QSettings::IniFormat) {}

WindowState WindowSettings::load() const {
  WindowState state;
  const QVariant geometry = settings_.value(kGeometry);
  if (geometry.typeId() == QMetaType::QByteArray) state.geometry = geometry.toByteArray();
  // An INI file reads back every plain value as text.
  state.panelOpen = settings_.value(kPanelOpen).toString() == u"true";
  // "380.5" gives 380.5; a missing value or "wide" leaves ok false and the width unset.
  bool ok = false;
  const double width = settings_.value(kPanelWidth).toString().toDouble(&ok);
  if (ok) state.panelWidth = width;
  return state;
}

bool WindowSettings::save(const WindowState& state) {
  settings_.setValue(kGeometry, state.geometry);
  settings_.setValue(kPanelOpen, state.panelOpen);
  // An unset width leaves the one stored earlier in place.
  if (state.panelWidth) settings_.setValue(kPanelWidth, *state.panelWidth);
  // status() tells of the file only once sync() has tried to write it.
  settings_.sync();
  return settings_.status() == QSettings::NoError;
}

}  // namespace numeryx
