#pragma once

#include <QRect>
#include <QWidget>

#include "screens/manual_overlay_loader.h"

namespace numeryx {

// The manual overlay (2nd EE) over the calculator's body. Closing it deletes it, so each
// opening starts at the theme's first document.
class ManualOverlayHost {
 public:
  explicit ManualOverlayHost(QWidget& host) : host_(host) {}

  bool isOpen() const { return overlay_ != nullptr; }
  QWidget* overlay() { return overlay_; }
  // Opens the overlay over `area` and gives it the keyboard; an open overlay stays as it is.
  void open(CalcTheme theme, QRect area);
  void setArea(QRect area);
  // Tests give the host an overlay of their own instead of the manuals' module.
  void setMakeOverlay(MakeManualOverlay make) { make_ = std::move(make); }

 private:
  // Deletes the overlay and gives the keyboard back to the host.
  void close();

  QWidget& host_;
  MakeManualOverlay make_ = makeManualOverlayFromModule;
  QWidget* overlay_ = nullptr;
};

}  // namespace numeryx
