/*
 * Shows the key log as a side panel and keeps its lines, selection and scroll position in step. A
 * new log is grouped into lines, then the children are placed and the list view computes its
 * layout; painting and clicks only read that stored layout. The view refers to the panel's groups
 * and selection instead of copying them, and a click goes back through selectLine. Buttons, menu
 * actions and the resize band change nothing themselves: they emit signals, and a changed log
 * comes back through setLog.
 */
#include "screens/key_log_panel.h"

#include <QAction>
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

// The spacing is in pixels per letter, so a text's width must be measured with this same font.
QFont spacedFont(int size, qreal spacing) {
  QFont font = faceFont(size, 700);
  font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
  return font;
}

// A header button that sizes itself to its label. Subclasses replace paintFace alone; the
// background and the click handling stay here.
class PanelHeaderButton : public QWidget {
 public:
  PanelHeaderButton(QString label, std::function<void()> action, QWidget* parent)
      : QWidget(parent), label_(std::move(label)), action_(std::move(action)) {
    setCursor(Qt::PointingHandCursor);
    // The parameter has been moved from, so the label is read from the member from here on.
    setAccessibleName(label_);
    const QFontMetricsF metrics(spacedFont(10, 0.5));
    // Rounded up so that the text is not cut, with 8 px left and right and 4 px above and below: a
    // label 40.3 wide gives a button of 41 + 16 = 57.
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
  // Called with no pen and the background's faint brush still set, so each face sets its own.
  virtual void paintFace(QPainter& painter) {
    painter.setFont(spacedFont(10, 0.5));
    painter.setPen(whiteAt(0.7));
    painter.drawText(rect(), Qt::AlignCenter, label_);
  }
  // Accepting the press keeps it from the parent, and Qt then sends the release here even when the
  // pointer has left the button.
  void mousePressEvent(QMouseEvent* event) override { event->accept(); }
  void mouseReleaseEvent(QMouseEvent* event) override {
    // Letting go outside the button cancels the click. The action is called unchecked, so it must
    // not be empty.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
      action_();
  }

 private:
  QString label_;
  std::function<void()> action_;
};

// A button with a drawn icon: a label would not fit beside the others in a narrow panel.
class IconButton : public PanelHeaderButton {
 public:
  using PaintIcon = void (*)(QPainter&, const QRectF& icon);

  IconButton(QString name, QString toolTip, PaintIcon paintIcon, std::function<void()> action,
             QWidget* parent)
      : PanelHeaderButton(std::move(name), std::move(action), parent), paintIcon_(paintIcon) {
    // The base constructor has fixed the height by now; only the width, measured for the name, is
    // replaced. The name remains as the accessible name.
    setFixedWidth(height() + 4);
    setToolTip(toolTip);
  }

 protected:
  void paintFace(QPainter& painter) override {
    // A centred square of 60% of the height: in a button 24 by 20 it is 12 wide and starts at (6,
    // 4).
    const qreal side = height() * 0.6;
    paintIcon_(painter, QRectF(width() / 2.0 - side / 2, height() / 2.0 - side / 2, side, side));
  }

 private:
  PaintIcon paintIcon_;
};

// Two sheets, one over the other.
void paintCopyIcon(QPainter& painter, const QRectF& icon) {
  // The front sheet is shifted by 0.4 of a side, so both together span 1.4 sides, the icon's
  // width: an icon of 14 gives sides of 10 and a shift of 4.
  const qreal side = icon.width() / 1.4;
  const QRectF back(icon.topLeft(), QSizeF(side, side));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(whiteAt(0.7), 1.4));
  painter.drawRoundedRect(back, 1.5, 1.5);
  painter.setBrush(whiteAt(0.7));
  painter.setPen(Qt::NoPen);
  painter.drawRoundedRect(back.translated(side * 0.4, side * 0.4), 1.5, 1.5);
}

// Two keys, each with its 2nd label above it.
void paintKeysIcon(QPainter& painter, const QRectF& icon) {
  // Two keys of 0.44 leave a gap of 0.12 of the width: in an icon 10 wide they cover 0 to 4.4 and
  // 5.6 to 10.
  const qreal key = icon.width() * 0.44;
  painter.setPen(Qt::NoPen);
  painter.setBrush(whiteAt(0.7));
  for (const qreal left : {icon.left(), icon.right() - key}) {
    painter.drawRect(QRectF(left + key * 0.2, icon.top() + icon.height() * 0.12, key * 0.6, 1.2));
    painter.drawRoundedRect(QRectF(left, icon.top() + icon.height() * 0.3, key, key * 0.8), 1.5,
                            1.5);
  }
}

class ResizeBand : public QWidget {
 public:
  ResizeBand(std::function<void(qreal)> dragged, QWidget* parent)
      : QWidget(parent), dragged_(std::move(dragged)) {
    setCursor(Qt::SplitHCursor);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // Global coordinates, because the band moves along with the panel's edge during a drag and
    // local ones would shift with it.
    lastX_ = event->globalPosition().x();
    event->accept();
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    const qreal x = event->globalPosition().x();
    dragged_(x - lastX_);
    // Each move reports only the step since the last one: positions 100, 104, 101 give +4 and -3.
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
  ListView(const std::vector<detail::HistoryGroup>& groups,
           const std::optional<std::size_t>& selected,
           std::function<void(std::optional<std::size_t>)> pick, QWidget* parent)
      : QWidget(parent), groups_(groups), selected_(selected), pick_(std::move(pick)) {}

  // Has to run after every change of the groups or the width, before the next paint: the chips
  // hold raw pointers to items. The height is rounded up to keep the last fraction of a pixel, and
  // update() is needed because a changed log can leave the size as it was.
  void relayout(int width) {
    layout_ = layoutKeyLog(groups_, width);
    resize(width, static_cast<int>(std::ceil(layout_.height)));
    update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Shadows reach past a chip's rectangle, so chips just outside the exposed area are painted
    // too.
    const QRectF exposed = QRectF(event->rect()).adjusted(-8, -8, 8, 8);
    // The index is checked against the layout, which is stored apart from the groups. The
    // highlight grows by half a divider band, 5 px, above and below, the same area that a click is
    // tested against.
    if (selected_ && *selected_ < layout_.lines.size()) {
      painter.fillRect(
          layout_.lines[*selected_].adjusted(0, -kDividerBand / 2, 0, kDividerBand / 2),
          whiteAt(0.1));
    }
    painter.setPen(QPen(whiteAt(0.12), 0.5));
    for (qreal y : layout_.dividers) painter.drawLine(QPointF(0, y), QPointF(width(), y));
    for (const KeyLogLayout::Chip& chip : layout_.chips) {
      if (chip.rect.intersects(exposed)) paintChip(painter, chip);
    }
  }

  // Either button selects the line under the pointer; the right one then opens the menu.
  void mousePressEvent(QMouseEvent* event) override {
    const QPointF at = event->position();
    // Stays empty when the click hits no line, which clears the selection. A point inside two
    // grown bands goes to the later line, as the loop runs on.
    std::optional<std::size_t> line;
    for (std::size_t i = 0; i < layout_.lines.size(); ++i) {
      const QRectF band = layout_.lines[i].adjusted(0, -kDividerBand / 2, 0, kDividerBand / 2);
      if (band.contains(at)) line = i;
    }
    // The selection, and with it the enabled state of the menu's actions, is set before the menu
    // opens.
    pick_(line);
    event->accept();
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
        // The pill follows the text, not the entry: a text 20 wide gets a pill of 28 by 16, with
        // fully round ends.
        const qreal width = QFontMetricsF(painter.font()).horizontalAdvance(stripText);
        QRectF pill(0, 0, width + 2 * kChipMarkPadX, kChipStrip);
        pill.moveCenter(strip.center());
        painter.setPen(Qt::NoPen);
        painter.setBrush(textColor);
        painter.drawRoundedRect(pill, kChipStrip / 2, kChipStrip / 2);
        textColor = QColor::fromRgba(kMarkedSecondTextColor);
      }
      painter.setPen(textColor);
      // A text wider than its entry runs over the sides instead of being cut.
      painter.drawText(strip, Qt::AlignCenter | Qt::TextDontClip, stripText);
    }
    // The cap starts 16 + 3 = 19 px below the chip's top, whether or not the strip has a text, so
    // caps in a row line up.
    const QRectF cap = chip.rect.adjusted(0, kChipStrip + kChipStripGap, 0, 0);
    paintSoftShadow(painter, cap, 7, SoftShadow{QColor::fromRgba(0x55000000), {0, 2}, 4, 0});
    painter.setPen(Qt::NoPen);
    painter.setBrush(capColor(item.kind));
    painter.drawRoundedRect(cap, 7, 7);
    painter.setFont(chipLabelFont());
    QColor label = labelColor(item.kind);
    // The cap's own function was not the one used, so its label steps back behind the pill.
    if (item.second) label.setAlphaF(0.45);
    painter.setPen(label);
    painter.drawText(cap, Qt::AlignCenter, item.label);
  }

  // References to the panel's members: both must outlive any use of the view and be changed in
  // place.
  const std::vector<detail::HistoryGroup>& groups_;
  const std::optional<std::size_t>& selected_;
  std::function<void(std::optional<std::size_t>)> pick_;
  KeyLogLayout layout_;
};

KeyLogPanel::KeyLogPanel(QWidget* parent)
    : QWidget(parent),
      closeButton_(new PanelHeaderButton(
          QStringLiteral("◄◄"), [this] { emit closeRequested(); }, this)),
      clearButton_(new PanelHeaderButton(
          QStringLiteral("LÖSCHEN"), [this] { emit clearRequested(); }, this)),
      copyButton_(new IconButton(
          QStringLiteral("Copy key log"),
          QStringLiteral("Copy key log as text\nKeyboard: Ctrl+Shift+C"), paintCopyIcon,
          [this] { emit copyRequested(); }, this)),
      pictureButton_(new IconButton(
          QStringLiteral("Copy keys as picture"),
          QStringLiteral("Copy the keys of the selected calculation (else the newest) as a "
                         "picture"),
          paintKeysIcon,
          [this] {
            // The line is looked up at the click, not when the button is made; an empty log emits
            // nothing.
            if (const auto line = lineToCopy()) emit copyLinePictureRequested(*line);
          },
          this)),
      scroll_(new QScrollArea(this)),
      view_(new ListView(
          groups_, selected_, [this](std::optional<std::size_t> line) { selectLine(line); },
          scroll_)),
      band_(new ResizeBand([this](qreal dx) { emit resizeDragged(dx); }, this)) {
  setAccessibleName(QStringLiteral("Verlauf der Tastenfolge"));
  scroll_->setFrameShape(QFrame::NoFrame);
  // The keyboard belongs to the calculator: arrows move its cursor, not this list.
  scroll_->setFocusPolicy(Qt::NoFocus);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setAutoFillBackground(false);
  scroll_->viewport()->setAutoFillBackground(false);
  scroll_->setWidget(view_);
  // Must follow setWidget, which turns the background fill on; the panel's own colour has to show
  // through.
  view_->setAutoFillBackground(false);
  view_->setContextMenuPolicy(Qt::ActionsContextMenu);
  // Both menu entries work alike: the action emits the given signal for the line selected at the
  // moment it is triggered.
  const auto addLineAction = [this](const QString& text, void (KeyLogPanel::*signal)(std::size_t)) {
    auto* action = new QAction(text, view_);
    connect(action, &QAction::triggered, this, [this, signal] {
      if (selected_) emit(this->*signal)(*selected_);
    });
    view_->addAction(action);
  };
  addLineAction(QStringLiteral("Copy keys as picture"), &KeyLogPanel::copyLinePictureRequested);
  addLineAction(QStringLiteral("Copy keys as text"), &KeyLogPanel::copyLineTextRequested);
  // After the actions exist, so that they start disabled.
  selectLine(std::nullopt);
  scrollAnim_.setTargetObject(scroll_->verticalScrollBar());
  scrollAnim_.setPropertyName("value");
  scrollAnim_.setDuration(kFollowMs);
  scrollAnim_.setEasingCurve(QEasingCurve::OutCubic);
  // The band overlaps the list's right edge and must lie on top to get the mouse there.
  band_->raise();
}

void KeyLogPanel::setLog(const std::vector<detail::HistoryItem>& log) {
  groups_ = detail::groupKeyLog(log);
  if (selected_ && *selected_ >= groups_.size()) selectLine(std::nullopt);
  // Hidden when empty, which uncovers the placeholder that paintEvent draws.
  scroll_->setVisible(!groups_.empty());
  placeChildren();
  update();
}

void KeyLogPanel::selectLine(std::optional<std::size_t> line) {
  // An index past the end counts as no selection, so a stored one is valid for the current groups.
  if (line && *line >= groups_.size()) line.reset();
  selected_ = line;
  for (QAction* action : view_->actions()) action->setEnabled(selected_.has_value());
  view_->update();
}

std::optional<std::size_t> KeyLogPanel::lineToCopy() const {
  if (selected_) return selected_;
  if (groups_.empty()) return std::nullopt;
  // The check above keeps this from wrapping around on an empty log.
  return groups_.size() - 1;
}

void KeyLogPanel::setColor(QColor color) {
  color_ = color;
  update();
}

void KeyLogPanel::followNewest() {
  // After the frame that lays out the new entry, so that the range includes it.
  QTimer::singleShot(0, this, [this] {
    // Checked when the timer fires, as the panel may have been hidden or the log emptied since the
    // call.
    if (!isVisible() || !scroll_->isVisible()) return;
    QScrollBar* bar = scroll_->verticalScrollBar();
    // Restarts from the current position, so keys pressed in quick succession continue the
    // movement without a jump.
    scrollAnim_.stop();
    scrollAnim_.setStartValue(bar->value());
    scrollAnim_.setEndValue(bar->maximum());
    scrollAnim_.start();
  });
}

void KeyLogPanel::showNewest() {
  // A running animation would overwrite the value on its next step.
  scrollAnim_.stop();
  QScrollBar* bar = scroll_->verticalScrollBar();
  bar->setValue(bar->maximum());
}

void KeyLogPanel::resizeEvent(QResizeEvent*) { placeChildren(); }

// followNewest does nothing while the panel is hidden, so the list catches up here.
void KeyLogPanel::showEvent(QShowEvent*) { showNewest(); }

void KeyLogPanel::placeChildren() {
  // A log that showed its newest entries keeps showing them when the lines rewrap.
  const QScrollBar* bar = scroll_->verticalScrollBar();
  // Read before the relayout changes the range. At 200 of 200 the list moves on to a new maximum
  // of 260; at 150 it is left alone. A list without overflow counts as showing its newest.
  const bool showedNewest = bar->value() >= bar->maximum();
  const int right = width() - 6;
  // Placed from right to left, each button from the one before, so the order matters: in a panel
  // 300 wide, a clear button of 70 lands at 224 and a close button of 30 at 190.
  clearButton_->move(right - clearButton_->width(), (kTitleHeight - clearButton_->height()) / 2);
  closeButton_->move(clearButton_->x() - 4 - closeButton_->width(), clearButton_->y());
  copyButton_->move(closeButton_->x() - 4 - copyButton_->width(), clearButton_->y());
  pictureButton_->move(copyButton_->x() - 4 - pictureButton_->width(), clearButton_->y());
  scroll_->setGeometry(0, kTitleHeight, width(), std::max(0, height() - kTitleHeight));
  // After setGeometry, and with the viewport's width, which a vertical scroll bar can make
  // narrower than the panel.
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
  // Drawn 16 px taller than the clip, 50 instead of 34, so that its lower round corners are cut
  // off and the bar ends straight.
  painter.drawRoundedRect(QRectF(0, 0, width(), kTitleHeight + kPanelRadius), kPanelRadius,
                          kPanelRadius);
  painter.restore();
  QFont title = faceFont(11, 700);
  title.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
  painter.setFont(title);
  painter.setPen(whiteAt(0.7));
  // Starts 10 px in and ends 6 px before the leftmost button: with that button at 150 the title
  // gets 134. In a very narrow panel it shrinks to 0.
  const int titleWidth = std::max(0, pictureButton_->x() - 10 - 6);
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
