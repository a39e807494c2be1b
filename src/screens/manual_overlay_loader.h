#pragma once

#include <QWidget>
#include <functional>

#include "state/controller/controller_types.h"

namespace numeryx {

using MakeManualOverlay =
    std::function<QWidget*(CalcTheme theme, std::function<void()> onClose, QWidget* parent)>;

// Makes the manual overlay from the manuals' module (beside the executable, or in lib/numeryx
// beside its bin/), loading it on the first call. Returns null (and says why on stderr) when the module
// cannot be loaded.
QWidget* makeManualOverlayFromModule(CalcTheme theme, std::function<void()> onClose,
                                     QWidget* parent);

}  // namespace numeryx
