/*
 * Exports an unmangled factory function that builds the viewer overlay, moving the close callback
 * out of the caller's function object.
 */
#include "manuals/manual_plugin.h"

#include "manuals/pdf_viewer_overlay.h"

extern "C" Q_DECL_EXPORT QWidget* numeryxCreateManualOverlay(numeryx::CalcTheme theme,
                                                             std::function<void()>* onClose,
                                                             QWidget* parent) {
  return new numeryx::PdfViewerOverlay(theme, std::move(*onClose), parent);
}
