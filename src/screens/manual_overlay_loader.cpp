#include "screens/manual_overlay_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <cstdio>

#include "manuals/manual_plugin.h"

namespace numeryx {

QWidget* makeManualOverlayFromModule(CalcTheme theme, std::function<void()> onClose,
                                     QWidget* parent) {
  static ManualOverlayFactory factory = [] {
    QLibrary module(QDir(QCoreApplication::applicationDirPath()).filePath(kManualModule));
    auto found = reinterpret_cast<ManualOverlayFactory>(module.resolve(kManualFactory));
    if (!found) {
      std::fprintf(stderr, "numeryx: the manuals cannot be opened: %s\n",
                   qPrintable(module.errorString()));
    }
    return found;
  }();
  if (!factory) return nullptr;
  return factory(theme, &onClose, parent);
}

}  // namespace numeryx
