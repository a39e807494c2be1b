#pragma once

#include <QWidget>
#include <functional>

#include "state/controller/controller_types.h"

class QPdfDocument;
class QPdfView;

namespace numeryx {

class DocumentDots;
class OverlayButton;

// The manuals over the calculator body: one PDF at a time, the theme's documents stepped
// through with the chevrons (only `ql` has more than one), closed by the cross or Escape.
// Every key and click over it stays with the viewer and its buttons.
class PdfViewerOverlay : public QWidget {
  Q_OBJECT

 public:
  static constexpr qreal kCornerRadius = 16;
  static constexpr int kMargin = 8;

  PdfViewerOverlay(CalcTheme theme, std::function<void()> onClose, QWidget* parent = nullptr);

  int documentIndex() const { return documentIndex_; }
  QString currentAsset() const;
  // Steps through the theme's documents, wrapping around at both ends; nothing in `original`.
  void navigate(int step);

  QPdfView& viewer() { return *view_; }
  QPdfDocument& document() { return *document_; }
  // Null in `original`, which has no navigation bar.
  QWidget* navigationBar() { return navBar_; }
  DocumentDots* dots() { return dots_; }
  OverlayButton& backButton() { return *back_; }
  OverlayButton& forwardButton() { return *forward_; }
  OverlayButton& closeButton() { return *close_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void openDocument();
  void placeChildren();
  bool handleKey(QKeyEvent* event);
  void zoomBy(qreal factor);

  CalcTheme theme_;
  std::function<void()> onClose_;
  int documentIndex_ = 0;
  QPdfDocument* document_ = nullptr;
  QPdfView* view_ = nullptr;
  QWidget* navBar_ = nullptr;
  DocumentDots* dots_ = nullptr;
  OverlayButton* back_ = nullptr;
  OverlayButton* forward_ = nullptr;
  OverlayButton* close_;
};

}  // namespace numeryx
