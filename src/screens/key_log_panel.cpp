#include "screens/key_log_panel.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <functional>

#include "screens/key_log_layout.h"
#include "widgets/key_faces.h"
#include "widgets/key_style.h"
#include "widgets/soft_shadow.h"

namespace numeryx {

namespace {

constexpr qreal kPanelRadius = 16;
constexpr int kFollowMs = 180;
constexpr QRgb kMarkedSecondTextColor = 0xFF101820;

QColor whiteAt(qreal opacity) {
  QColor c(Qt::white);
  c.setAlphaF(opacity);
  return c;
}

QFont spacedFont(int size, qreal spacing) {
  QFont font = faceFont(size, 700);
  font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
  return font;
}

class PanelHeaderButton : public QWidget {
 public:
  PanelHeaderButton(QString label, std::function<void()> action, QWidget* parent)
      : QWidget(parent), label_(std::move(label)), action_(std::move(action)) {
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(label_);
    const QFontMetricsF metrics(spacedFont(10, 0.5));
    setFixedSize(static_cast<int>(std::ceil(metrics.horizontalAdvance(label_))) + 16,
                 static_cast<int>(std::ceil(metrics.height())) + 8);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(whiteAt(0.12));
    painter.drawRoundedRect(rect(), 6, 6);
    paintFace(painter);
  }
  virtual void paintFace(QPainter& painter) {
    painter.setFont(spacedFont(10, 0.5));
    painter.setPen(whiteAt(0.7));
    painter.drawText(rect(), Qt::AlignCenter, label_);
  }
  void mousePressEvent(QMouseEvent* event) override { event->accept(); }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
      action_();
  }

 private:
  QString label_;
  std::function<void()> action_;
};

// Two sheets, one over the other: a label would not fit beside the others in a narrow panel.
class CopyButton : public PanelHeaderButton {
 public:
  CopyButton(std::function<void()> action, QWidget* parent)
      : PanelHeaderButton(QStringLiteral("Copy key log"), std::move(action), parent) {
    setFixedWidth(height() + 4);
    setToolTip(QStringLiteral("Copy key log as text\nKeyboard: Ctrl+Shift+C"));
  }

 protected:
  void paintFace(QPainter& painter) override {
    const qreal side = height() * 0.42;
    const QRectF back(width() / 2.0 - side * 0.7, height() / 2.0 - side * 0.7, side, side);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(whiteAt(0.7), 1.4));
    painter.drawRoundedRect(back, 1.5, 1.5);
    painter.setBrush(whiteAt(0.7));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(back.translated(side * 0.4, side * 0.4), 1.5, 1.5);
  }
};

class ResizeBand : public QWidget {
 public:
  ResizeBand(std::function<void(qreal)> dragged, QWidget* parent)
      : QWidget(parent), dragged_(std::move(dragged)) {
    setCursor(Qt::SplitHCursor);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    lastX_ = event->globalPosition().x();
    event->accept();
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    const qreal x = event->globalPosition().x();
    dragged_(x - lastX_);
    lastX_ = x;
  }

 private:
  std::function<void(qreal)> dragged_;
  qreal lastX_ = 0;
};

}  // namespace

// The list's content. Its layout is computed when the log or the width changes, not on every
// frame, and only the entries in the exposed area are painted: the log can grow long.
class KeyLogPanel::ListView : public QWidget {
 public:
  ListView(const std::vector<detail::HistoryGroup>& groups, QWidget* parent)
      : QWidget(parent), groups_(groups) {}

  void relayout(int width) {
    layout_ = layoutKeyLog(groups_, width);
    resize(width, static_cast<int>(std::ceil(layout_.height)));
    update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF exposed = QRectF(event->rect()).adjusted(-8, -8, 8, 8);
    painter.setPen(QPen(whiteAt(0.12), 0.5));
    for (qreal y : layout_.dividers) painter.drawLine(QPointF(0, y), QPointF(width(), y));
    for (const KeyLogLayout::Chip& chip : layout_.chips) {
      if (chip.rect.intersects(exposed)) paintChip(painter, chip);
    }
  }

 private:
  static void paintChip(QPainter& painter, const KeyLogLayout::Chip& chip) {
    const detail::HistoryItem& item = *chip.item;
    const QRectF strip(chip.rect.left(), chip.rect.top(), chip.rect.width(), kChipStrip);
    const QString stripText = chipStripText(item);
    if (!stripText.isEmpty()) {
      painter.setFont(chipSecondFont());
      QColor textColor = QColor::fromRgba(kSecondLabelColor);
      // The function used reads first: its label on a pill in the 2nd colour.
      if (item.second) {
        const qreal width = QFontMetricsF(painter.font()).horizontalAdvance(stripText);
        QRectF pill(0, 0, width + 2 * kChipMarkPadX, kChipStrip);
        pill.moveCenter(strip.center());
        painter.setPen(Qt::NoPen);
        painter.setBrush(textColor);
        painter.drawRoundedRect(pill, kChipStrip / 2, kChipStrip / 2);
        textColor = QColor::fromRgba(kMarkedSecondTextColor);
      }
      painter.setPen(textColor);
      painter.drawText(strip, Qt::AlignCenter | Qt::TextDontClip, stripText);
    }
    const QRectF cap = chip.rect.adjusted(0, kChipStrip + kChipStripGap, 0, 0);
    paintSoftShadow(painter, cap, 7, SoftShadow{QColor::fromRgba(0x55000000), {0, 2}, 4, 0});
    painter.setPen(Qt::NoPen);
    painter.setBrush(capColor(item.kind));
    painter.drawRoundedRect(cap, 7, 7);
    painter.setFont(chipLabelFont());
    QColor label = labelColor(item.kind);
    if (item.second) label.setAlphaF(0.45);
    painter.setPen(label);
    painter.drawText(cap, Qt::AlignCenter, item.label);
  }

  const std::vector<detail::HistoryGroup>& groups_;
  KeyLogLayout layout_;
};

KeyLogPanel::KeyLogPanel(QWidget* parent)
    : QWidget(parent),
      closeButton_(new PanelHeaderButton(
          QStringLiteral("◄◄"), [this] { emit closeRequested(); }, this)),
      clearButton_(new PanelHeaderButton(
          QStringLiteral("LÖSCHEN"), [this] { emit clearRequested(); }, this)),
      copyButton_(new CopyButton([this] { emit copyRequested(); }, this)),
      scroll_(new QScrollArea(this)),
      view_(new ListView(groups_, scroll_)),
      band_(new ResizeBand([this](qreal dx) { emit resizeDragged(dx); }, this)) {
  setAccessibleName(QStringLiteral("Verlauf der Tastenfolge"));
  scroll_->setFrameShape(QFrame::NoFrame);
  // The keyboard belongs to the calculator: arrows move its cursor, not this list.
  scroll_->setFocusPolicy(Qt::NoFocus);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setAutoFillBackground(false);
  scroll_->viewport()->setAutoFillBackground(false);
  scroll_->setWidget(view_);
  view_->setAutoFillBackground(false);
  scrollAnim_.setTargetObject(scroll_->verticalScrollBar());
  scrollAnim_.setPropertyName("value");
  scrollAnim_.setDuration(kFollowMs);
  scrollAnim_.setEasingCurve(QEasingCurve::OutCubic);
  band_->raise();
}

void KeyLogPanel::setLog(const std::vector<detail::HistoryItem>& log) {
  groups_ = detail::groupKeyLog(log);
  scroll_->setVisible(!groups_.empty());
  placeChildren();
  update();
}

void KeyLogPanel::setColor(QColor color) {
  color_ = color;
  update();
}

void KeyLogPanel::followNewest() {
  // After the frame that lays out the new entry, so that the range includes it.
  QTimer::singleShot(0, this, [this] {
    if (!isVisible() || !scroll_->isVisible()) return;
    QScrollBar* bar = scroll_->verticalScrollBar();
    scrollAnim_.stop();
    scrollAnim_.setStartValue(bar->value());
    scrollAnim_.setEndValue(bar->maximum());
    scrollAnim_.start();
  });
}

void KeyLogPanel::showNewest() {
  scrollAnim_.stop();
  QScrollBar* bar = scroll_->verticalScrollBar();
  bar->setValue(bar->maximum());
}

void KeyLogPanel::resizeEvent(QResizeEvent*) { placeChildren(); }

void KeyLogPanel::showEvent(QShowEvent*) { showNewest(); }

void KeyLogPanel::placeChildren() {
  // A log that showed its newest entries keeps showing them when the lines rewrap.
  const QScrollBar* bar = scroll_->verticalScrollBar();
  const bool showedNewest = bar->value() >= bar->maximum();
  const int right = width() - 6;
  clearButton_->move(right - clearButton_->width(), (kTitleHeight - clearButton_->height()) / 2);
  closeButton_->move(clearButton_->x() - 4 - closeButton_->width(), clearButton_->y());
  copyButton_->move(closeButton_->x() - 4 - copyButton_->width(), clearButton_->y());
  scroll_->setGeometry(0, kTitleHeight, width(), std::max(0, height() - kTitleHeight));
  view_->relayout(scroll_->viewport()->width());
  band_->setGeometry(width() - kResizeBand, 0, kResizeBand, height());
  if (showedNewest) showNewest();
}

void KeyLogPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(color_);
  painter.drawRoundedRect(rect(), kPanelRadius, kPanelRadius);

  // The title bar, its top corners following the panel's.
  painter.save();
  painter.setClipRect(QRect(0, 0, width(), kTitleHeight));
  painter.setBrush(QColor(0, 0, 0, 66));
  painter.drawRoundedRect(QRectF(0, 0, width(), kTitleHeight + kPanelRadius), kPanelRadius,
                          kPanelRadius);
  painter.restore();
  QFont title = faceFont(11, 700);
  title.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
  painter.setFont(title);
  painter.setPen(whiteAt(0.7));
  const int titleWidth = std::max(0, copyButton_->x() - 10 - 6);
  painter.drawText(QRect(10, 0, titleWidth, kTitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(title).elidedText(QStringLiteral("Verlauf der Tastenfolge"),
                                                  Qt::ElideRight, titleWidth));
  if (groups_.empty()) {
    painter.setFont(faceFont(24, 400));
    painter.setPen(whiteAt(0.24));
    painter.drawText(QRect(0, kTitleHeight, width(), height() - kTitleHeight), Qt::AlignCenter,
                     QStringLiteral("…"));
  }
}

}  // namespace numeryx
