#include "screens/calculator_screen.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QtMath>
#include <algorithm>

#include "screens/keypad_keys.h"
#include "screens/themes.h"
#include "screens/window_layout.h"
#include "state/format/failed_result.h"
#include "state/format/result_plain_text.h"
#include "widgets/soft_shadow.h"

namespace numeryx {

namespace {

QEasingCurve easeInOut() {
  QEasingCurve curve(QEasingCurve::BezierSpline);
  curve.addCubicBezierSegment({0.42, 0}, {0.58, 1}, {1, 1});
  return curve;
}

bool sameId(std::u16string_view id, const QString& text) {
  return QStringView(id.data(), static_cast<qsizetype>(id.size())) == text;
}

}  // namespace

CalculatorScreen::CalculatorScreen(CalculatorController& controller, KeySink* sink, QWidget* parent)
    : QWidget(parent),
      controller_(controller),
      ownSink_(sink ? nullptr : std::make_unique<ControllerKeySink>(controller)),
      sink_(sink ? *sink : *ownSink_),
      panelWidth_(kInitialPanelWidth),
      body_(new CalculatorBody(controller, lastPressedKey_, this)),
      panel_(new KeyLogPanel(this)) {
  setFocusPolicy(Qt::StrongFocus);
  panel_->hide();
  panelAnim_.setDuration(kPanelAnimationMs);
  panelAnim_.setEasingCurve(easeInOut());
  connect(&panelAnim_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    panelT_ = v.toReal();
    if (growBy_ > 0) {
      resize(growBase_ + qRound(growBy_ * panelT_), height());
    } else {
      relayout();
    }
  });
  Keypad& keypad = body_->keypad();
  connect(&keypad, &Keypad::keyTapped, this,
          [this](std::size_t i) { run(tapAction(kKeypadKeys[i], controller_.state().shift)); });
  connect(&keypad, &Keypad::keyHeld, this,
          [this](std::size_t i) { run(holdAction(kKeypadKeys[i], controller_.state().shift)); });
  connect(&keypad, &Keypad::padPressed, this,
          [this](PadDirection d) { run(padAction(kPadKeys[static_cast<std::size_t>(d)])); });
  connect(panel_, &KeyLogPanel::closeRequested, this, &CalculatorScreen::togglePanel);
  connect(panel_, &KeyLogPanel::clearRequested, this, &CalculatorScreen::clearKeyLog);
  connect(panel_, &KeyLogPanel::copyRequested, this, &CalculatorScreen::copyKeyLog);
  connect(panel_, &KeyLogPanel::resizeDragged, this, &CalculatorScreen::resizePanelBy);
  listenerId_ = controller_.addListener([this] { onChange(); });
  onChange();
}

CalculatorScreen::~CalculatorScreen() { controller_.removeListener(listenerId_); }

bool CalculatorScreen::tapKey(const QString& keyId) {
  for (std::size_t i = 0; i < kKeypadKeys.size(); ++i) {
    if (sameId(kKeypadKeys[i].keyId, keyId)) {
      body_->keypad().button(i).tap();
      return true;
    }
  }
  for (std::size_t i = 0; i < kPadKeys.size(); ++i) {
    if (sameId(kPadKeys[i].keyId, keyId)) {
      body_->keypad().navPad().press(static_cast<PadDirection>(i));
      return true;
    }
  }
  return false;
}

bool CalculatorScreen::holdKey(const QString& keyId) {
  for (std::size_t i = 0; i < kKeypadKeys.size(); ++i) {
    if (sameId(kKeypadKeys[i].keyId, keyId)) {
      body_->keypad().button(i).hold();
      return true;
    }
  }
  return false;
}

void CalculatorScreen::run(const KeyAction& action) {
  switch (action.kind) {
    case KeyAction::Kind::togglePanel:
      sink_.clearShift();
      togglePanel();
      return;
    case KeyAction::Kind::openManual:
      sink_.clearShift();
      openManual();
      return;
    case KeyAction::Kind::send:
      break;
  }
  const KeyOutcome outcome = action.raw ? sink_.pressRaw(action.id) : sink_.press(action.id);
  if (!action.log) return;
  addToHistory(outcome.secondUsed ? usedWithSecond(*action.log) : *action.log);
}

void CalculatorScreen::openManual() {
  if (manualOverlay_) return;
  manualOverlay_ = makeManualOverlay_(
      controller_.state().theme, [this] { closeManual(); }, this);
  if (!manualOverlay_) return;
  relayout();
  manualOverlay_->show();
  manualOverlay_->raise();
  manualOverlay_->setFocus();
}

void CalculatorScreen::closeManual() {
  if (!manualOverlay_) return;
  // The close button that asked for this is a child of the overlay, hence the deferred delete.
  manualOverlay_->deleteLater();
  manualOverlay_ = nullptr;
  setFocus();
}

void CalculatorScreen::addToHistory(const detail::HistoryItem& item) {
  keyLog_.push_back(item);
  panel_->setLog(keyLog_);
  panel_->followNewest();
}

void CalculatorScreen::clearKeyLog() {
  if (keyLog_.empty()) return;
  keyLog_.clear();
  panel_->setLog(keyLog_);
}

QString CalculatorScreen::keyLogText() const {
  return detail::keyLogText(keyLog_, controller_.state().shift);
}

void CalculatorScreen::copyKeyLog() {
  if (keyLog_.empty()) return;
  QGuiApplication::clipboard()->setText(keyLogText() + u'\n');
}

void CalculatorScreen::togglePanel() {
  panelOpen_ = !panelOpen_;
  planWindowGrowth();
  panelAnim_.stop();
  panelAnim_.setStartValue(panelT_);
  panelAnim_.setEndValue(panelOpen_ ? 1.0 : 0.0);
  panelAnim_.start();
}

void CalculatorScreen::setPanelOpenAtOnce(bool open) {
  panelAnim_.stop();
  growBy_ = 0;
  panelOpen_ = open;
  panelT_ = open ? 1 : 0;
  relayout();
}

void CalculatorScreen::planWindowGrowth() {
  // A window resized by hand since the panel opened keeps the size it was given.
  if (growBy_ > 0 && width() != growBase_ + qRound(growBy_ * panelT_)) growBy_ = 0;
  if (!panelOpen_ || panelT_ > 0) return;
  growBy_ = 0;
  if (!isWindow() || !isVisible() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
    return;
  const WindowLayout closed = layoutWindow(size(), panelWidth_, 0);
  // The calculator keeps its width and the row keeps a little of the space around it.
  const qreal margin = std::min<qreal>(width() - closed.body.width(), 2 * kPanelGap);
  const int needed = qCeil(closed.body.width() + kPanelGap + panelWidth_ + margin) - width();
  const QRect screenArea = screen()->availableGeometry();
  const QRect frame = frameGeometry();
  const int room = screenArea.width() - frame.width();
  growBy_ = std::clamp(needed, 0, std::max(0, room));
  growBase_ = width();
  // Grown past the screen's right edge, the window moves left as far as it must.
  const int overflow = frame.right() + growBy_ - screenArea.right();
  if (growBy_ > 0 && overflow > 0) move(std::max(screenArea.left(), frame.left() - overflow), y());
}

void CalculatorScreen::finishAnimations() {
  if (panelAnim_.state() == QAbstractAnimation::Running) {
    panelAnim_.setCurrentTime(panelAnim_.duration());
  }
  panelT_ = panelOpen_ ? 1 : 0;
  relayout();
}

void CalculatorScreen::resizePanelBy(qreal dx) {
  const qreal width = clampPanelWidth(panelWidth_ + dx);
  if (width == panelWidth_) return;
  panelWidth_ = width;
  relayout();
}

void CalculatorScreen::onChange() {
  const CalculatorState& state = controller_.state();
  body_->keypad().setShiftActive(state.shift);
  body_->setTheme(state.theme);
  panel_->setColor(QColor::fromRgba(themeLook(state.theme).panel));
  update();
}

QString CalculatorScreen::newestResultText() const {
  const CalculatorState& state = controller_.state();
  if (state.history.empty()) return {};
  // The result line as shown (it may have been toggled to another form since), unless a
  // later failed evaluation left only its message there.
  const std::u16string& shown = state.result.empty() || isFailedResult(state.result)
                                    ? state.history.front().result
                                    : state.result;
  return QString::fromStdU16String(resultPlainText(shown));
}

void CalculatorScreen::typeText(const QString& text) {
  for (const QChar c : text.left(kMaxPasteLength)) {
    if (const KeyboardBinding* binding = bindingForCharacter(c.unicode())) useBinding(*binding);
  }
}

void CalculatorScreen::useBinding(const KeyboardBinding& binding) {
  if (binding.withSecond && !controller_.state().shift) tapKey(QStringLiteral("btn_2nd"));
  tapKey(QString::fromUtf16(binding.keyId.data(), static_cast<qsizetype>(binding.keyId.size())));
}

bool CalculatorScreen::event(QEvent* event) {
  // Tab is the 2nd key here, not a move of the keyboard focus.
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ControlModifier)) {
      keyPressEvent(key);
      return true;
    }
  }
  return QWidget::event(event);
}

void CalculatorScreen::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_C &&
      event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
    copyKeyLog();
    return;
  }
  if (event->matches(QKeySequence::Copy)) {
    const QString text = newestResultText();
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
    return;
  }
  if (event->matches(QKeySequence::Paste)) {
    const QString text = QGuiApplication::clipboard()->text();
    if (controller_.state().view == CalcView::dataEditor) {
      controller_.pasteData(text.toStdU16String());
    } else {
      typeText(text);
    }
    return;
  }
  constexpr auto kCommandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  const KeyboardBinding* binding =
      event->modifiers() & kCommandModifiers
          ? nullptr
          : bindingFor(event->key(), event->modifiers(), event->text());
  if (!binding) {
    QWidget::keyPressEvent(event);
    return;
  }
  useBinding(*binding);
}

void CalculatorScreen::resizeEvent(QResizeEvent*) { relayout(); }

void CalculatorScreen::relayout() {
  const WindowLayout l = layoutWindow(size(), panelWidth_, panelT_);
  body_->setGeometry(l.body.toRect());
  if (manualOverlay_) manualOverlay_->setGeometry(l.body.toRect());
  panel_->setVisible(!l.panel.isEmpty());
  if (!l.panel.isEmpty()) panel_->setGeometry(l.panel.toRect());
  update();
}

void CalculatorScreen::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), QColor::fromRgba(kWindowBackground));
  paintSoftShadow(painter, QRectF(body_->geometry()), 20,
                  SoftShadow{QColor::fromRgba(0x66000000), {0, 8}, 16, 0});
  if (panel_->isVisible()) {
    paintSoftShadow(painter, QRectF(panel_->geometry()), 16,
                    SoftShadow{QColor::fromRgba(0x55000000), {2, 4}, 12, 0});
  }
}

}  // namespace numeryx
