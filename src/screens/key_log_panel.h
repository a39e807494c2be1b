#pragma once

#include <QPropertyAnimation>
#include <QScrollArea>
#include <QWidget>
#include <optional>
#include <vector>

#include "screens/history_item.h"

namespace numeryx {

// The side panel that lists the keys pressed so far, one line per calculation. A click selects
// a line; its context menu copies that line's keys as a picture or as text. The title bar
// copies the selected line (else the newest) as a picture and the log as text, closes the panel
// and empties the log; a band along its right edge resizes it.
class KeyLogPanel : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kTitleHeight = 34;
  static constexpr int kResizeBand = 8;

  explicit KeyLogPanel(QWidget* parent = nullptr);

  void setLog(const std::vector<detail::HistoryItem>& log);
  void setColor(QColor color);
  // Scrolls to the newest entry over 180 ms once the list has been laid out.
  void followNewest();
  QScrollArea& list() { return *scroll_; }
  std::optional<std::size_t> selectedLine() const { return selected_; }
  void selectLine(std::optional<std::size_t> line);

 signals:
  void closeRequested();
  void clearRequested();
  void copyRequested();
  // Line `line` of the log, counted from the oldest.
  void copyLinePictureRequested(std::size_t line);
  void copyLineTextRequested(std::size_t line);
  // The resize band was dragged by `dx` pixels (positive to the right).
  void resizeDragged(qreal dx);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void placeChildren();
  void showNewest();
  // The selected line, else the newest; none in an empty log.
  std::optional<std::size_t> lineToCopy() const;

  QColor color_;
  std::vector<detail::HistoryGroup> groups_;
  QWidget* closeButton_;
  QWidget* clearButton_;
  QWidget* copyButton_;
  QWidget* pictureButton_;
  std::optional<std::size_t> selected_;
  QScrollArea* scroll_;
  class ListView;
  ListView* view_;
  QWidget* band_;
  QPropertyAnimation scrollAnim_;
};

}  // namespace numeryx
