#include "screens/manual_overlay_host.h"

namespace numeryx {

void ManualOverlayHost::open(CalcTheme theme, QRect area) {
  if (overlay_) return;
  overlay_ = make_(
      theme, [this] { close(); }, &host_);
  if (!overlay_) return;
  overlay_->setGeometry(area);
  overlay_->show();
  overlay_->raise();
  overlay_->setFocus();
}

void ManualOverlayHost::close() {
  if (!overlay_) return;
  // The close button that asked for this is a child of the overlay, hence the deferred delete.
  overlay_->deleteLater();
  overlay_ = nullptr;
  host_.setFocus();
}

void ManualOverlayHost::setArea(QRect area) {
  if (overlay_) overlay_->setGeometry(area);
}

}  // namespace numeryx
