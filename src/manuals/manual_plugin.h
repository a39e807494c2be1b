#pragma once

#include <QWidget>
#include <functional>

#include "state/controller/controller_types.h"

namespace numeryx {

// The manuals and their PDF viewer live in a module of their own that the window loads when
// the overlay first opens, so that start-up neither maps the PDF libraries nor the documents.
inline constexpr char kManualModule[] = "numeryx_manuals";
inline constexpr char kManualFactory[] = "numeryxCreateManualOverlay";
using ManualOverlayFactory = QWidget* (*)(CalcTheme theme, std::function<void()>* onClose,
                                          QWidget* parent);

}  // namespace numeryx
