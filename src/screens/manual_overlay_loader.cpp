/*
 * Finds the manuals' module at run time, resolves its factory function once and uses it to make
 * overlays.
 */
#include "screens/manual_overlay_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <cstdio>

#include "manuals/manual_plugin.h"

namespace numeryx {

QWidget* makeManualOverlayFromModule(CalcTheme theme, std::function<void()> onClose,
                                     QWidget* parent) {
  // The static runs the search on the first call only, and a failure is kept too: later calls
  // return null without looking again.
  static ManualOverlayFactory factory = [] {
    // Beside the executable in the build tree; in lib/numeryx beside bin/ when installed.
    const QDir bin(QCoreApplication::applicationDirPath());
    QDir prefix = bin;
    prefix.cdUp();
    QString error;
    for (const QString& dir : {bin.path(), prefix.filePath(QStringLiteral("lib/numeryx"))}) {
      QLibrary module(QDir(dir).filePath(QLatin1String(kManualModule)));
      // Destroying the QLibrary object does not unload the module, so the resolved pointer
      // outlives this loop.
      if (auto found = reinterpret_cast<ManualOverlayFactory>(module.resolve(kManualFactory))) {
        return found;
      }
      error = module.errorString();
    }
    std::fprintf(stderr, "numeryx: the manuals cannot be opened: %s\n", qPrintable(error));
    return ManualOverlayFactory{};
  }();
  if (!factory) return nullptr;
  // onClose is passed by address and lives only until this call returns.
  return factory(theme, &onClose, parent);
}

}  // namespace numeryx
