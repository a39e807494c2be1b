#pragma once

#include <QPropertyAnimation>
#include <QScrollArea>
#include <QWidget>
#include <vector>

#include "screens/history_item.h"

namespace numeryx {

// The side panel that lists the keys pressed so far, one line per calculation. Its title bar
// copies the log as text, closes the panel and empties the log; a band along its right edge
// resizes it.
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

 signals:
  void closeRequested();
  void clearRequested();
  void copyRequested();
  // The resize band was dragged by `dx` pixels (positive to the right).
  void resizeDragged(qreal dx);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void placeChildren();
  void showNewest();

  QColor color_;
  std::vector<detail::HistoryGroup> groups_;
  QWidget* closeButton_;
  QWidget* clearButton_;
  QWidget* copyButton_;
  QScrollArea* scroll_;
  class ListView;
  ListView* view_;
  QWidget* band_;
  QPropertyAnimation scrollAnim_;
};

}  // namespace numeryx
