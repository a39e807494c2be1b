/*
 * Shows one PDF at a time in a child view with buttons floating above it. The constructor and
 * navigate both go through openDocument, which replaces the document and its view and then has
 * placeChildren lay out the widgets, as a resize also does. Key presses reach handleKey by two
 * routes: the event filter on the view and its viewport, or keyPressEvent when the overlay itself
 * receives them. The theme selects the list of documents that documentIndex_ points into.
 */
#include "manuals/pdf_viewer_overlay.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainterPath>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QScrollBar>
#include <QWheelEvent>

#include "manuals/document_dots.h"
#include "manuals/manual_assets.h"
#include "manuals/overlay_button.h"

namespace numeryx {

namespace {

constexpr QRgb kViewerBackground = 0xFF1A1A1A;
constexpr int kBarSpacing = 8;
constexpr qreal kZoomStep = 1.15;
constexpr qreal kMinZoom = 0.25;
constexpr qreal kMaxZoom = 6;

}  // namespace

PdfViewerOverlay::PdfViewerOverlay(CalcTheme theme, std::function<void()> onClose, QWidget* parent)
    : QWidget(parent),
      theme_(theme),
      onClose_(std::move(onClose)),
      close_(new OverlayButton(OverlayButton::Glyph::close, this)) {
  setAttribute(Qt::WA_NoMousePropagation);
  setFocusPolicy(Qt::StrongFocus);
  connect(close_, &QAbstractButton::clicked, this, [this] { onClose_(); });
  const auto documents = static_cast<int>(manualAssets(theme_).size());
  // With a single document navBar_, back_, forward_ and dots_ stay null, so code that uses them
  // has to check first.
  if (documents > 1) {
    navBar_ = new QWidget(this);
    auto* row = new QHBoxLayout(navBar_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kBarSpacing);
    back_ = new OverlayButton(OverlayButton::Glyph::back, navBar_);
    forward_ = new OverlayButton(OverlayButton::Glyph::forward, navBar_);
    dots_ = new DocumentDots(documents, navBar_);
    row->addWidget(back_);
    row->addWidget(dots_);
    row->addWidget(forward_);
    connect(back_, &QAbstractButton::clicked, this, [this] { navigate(-1); });
    connect(forward_, &QAbstractButton::clicked, this, [this] { navigate(1); });
  }
  openDocument();
}

QString PdfViewerOverlay::currentAsset() const { return manualAssets(theme_).at(documentIndex_); }

void PdfViewerOverlay::navigate(int step) {
  const auto count = static_cast<int>(manualAssets(theme_).size());
  if (count < 2) return;
  // Adding count keeps the remainder from going negative: from index 0 of 3, step -1 gives (0 - 1
  // + 3) % 3 = 2. This holds for steps down to -count.
  documentIndex_ = (documentIndex_ + step + count) % count;
  dots_->setCurrent(documentIndex_);
  openDocument();
}

void PdfViewerOverlay::openDocument() {
  // A fresh viewer for each document, so that every document starts at its top.
  delete view_;
  // The document goes after the view, which still refers to it until deleted.
  delete document_;
  document_ = new QPdfDocument(this);
  view_ = new QPdfView(this);
  view_->setFrameShape(QFrame::NoFrame);
  QPalette palette = view_->palette();
  for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Dark, QPalette::Mid}) {
    palette.setColor(role, QColor::fromRgba(kViewerBackground));
  }
  view_->setPalette(palette);
  view_->setBackgroundRole(QPalette::Dark);
  view_->setPageMode(QPdfView::PageMode::MultiPage);
  view_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
  view_->setPageSpacing(8);
  // The top margin of 44 starts the first page below the buttons: 8 above them, 28 for their
  // height and 8 beneath.
  view_->setDocumentMargins(QMargins(6, 44, 6, 6));
  view_->installEventFilter(this);
  // Wheel events arrive at the viewport and key presses at the view, so both need the filter.
  view_->viewport()->installEventFilter(this);
  document_->load(currentAsset());
  view_->setDocument(document_);
  view_->show();
  view_->lower();
  // The keyboard belongs to the viewer, also when the screen gives the focus to the overlay.
  setFocusProxy(view_);
  // Deleting the old view drops its focus, so the new one takes it over; during construction the
  // overlay is not visible yet.
  if (isVisible()) view_->setFocus();
  placeChildren();
}

void PdfViewerOverlay::resizeEvent(QResizeEvent*) {
  QPainterPath clip;
  clip.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
  // The mask cuts the rounded corners out of both the painting and the area that takes the mouse.
  setMask(QRegion(clip.toFillPolygon().toPolygon()));
  placeChildren();
}

void PdfViewerOverlay::placeChildren() {
  view_->setGeometry(rect());
  close_->move(width() - kMargin - close_->width(), kMargin);
  close_->raise();
  if (navBar_) {
    navBar_->adjustSize();
    navBar_->move((width() - navBar_->width()) / 2, kMargin);
    navBar_->raise();
  }
}

void PdfViewerOverlay::zoomBy(qreal factor) {
  // Clamps the result, not the factor: 5.5 * 1.15 = 6.325 becomes 6. The view applies a zoom
  // factor only in Custom mode.
  const qreal zoom = std::clamp(view_->zoomFactor() * factor, kMinZoom, kMaxZoom);
  view_->setZoomMode(QPdfView::ZoomMode::Custom);
  view_->setZoomFactor(zoom);
}

// True means the key is used up; false lets the event filter pass it on to the view, as for plus
// without Ctrl.
bool PdfViewerOverlay::handleKey(QKeyEvent* event) {
  QScrollBar* bar = view_->verticalScrollBar();
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  switch (event->key()) {
    case Qt::Key_Escape:
      onClose_();
      return true;
    case Qt::Key_Home:
      bar->setValue(bar->minimum());
      return true;
    case Qt::Key_End:
      bar->setValue(bar->maximum());
      return true;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      if (!ctrl) return false;
      zoomBy(kZoomStep);
      return true;
    case Qt::Key_Minus:
      if (!ctrl) return false;
      zoomBy(1 / kZoomStep);
      return true;
    case Qt::Key_0:
      if (!ctrl) return false;
      view_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
      return true;
    default:
      return false;
  }
}

bool PdfViewerOverlay::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent*>(event))) return true;
  if (event->type() == QEvent::Wheel && watched == view_->viewport()) {
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (wheel->modifiers() & Qt::ControlModifier) {
      const int delta = wheel->angleDelta().y();
      if (delta != 0) zoomBy(delta > 0 ? kZoomStep : 1 / kZoomStep);
      // Consumed even when delta is 0, so the view does not scroll while Ctrl is held.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void PdfViewerOverlay::keyPressEvent(QKeyEvent* event) {
  // Keys the viewer leaves unused end here instead of reaching the calculator below.
  if (!handleKey(event)) event->accept();
}

}  // namespace numeryx
