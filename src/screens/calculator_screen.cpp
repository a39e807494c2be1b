/*
 * Turns key input into KeyActions and brings the widgets in line with the controller. Keypad
 * signals and keyboard bindings with a key of their own meet in run(), which passes an action to
 * the key log, the panel's slide or the manual. The way back is separate: the controller notifies
 * onChange(), which copies its state into the keypad, body and panel. Geometry has one path as
 * well, relayout(), used by resizes and by the slide.
 */
#include "screens/calculator_screen.h"

#include <QAction>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "display/keypad/keypad_keys.h"
#include "screens/themes.h"
#include "widgets/soft_shadow.h"

namespace numeryx {

namespace {

// The views carry their length, so it is passed on and no terminator is relied on.
bool sameId(std::u16string_view id, const QString& text) {
  return QStringView(id.data(), static_cast<qsizetype>(id.size())) == text;
}

QString qs(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Members are initialised in the order the class declares them, which matters here: sink_ may
// refer to *ownSink_, and keyLog_ takes sink_ and *panel_. A sink passed in is only referred to,
// so it must outlive the screen.
CalculatorScreen::CalculatorScreen(CalculatorController& controller, KeySink* sink, QWidget* parent)
    : QWidget(parent),
      controller_(controller),
      ownSink_(sink ? nullptr : std::make_unique<ControllerKeySink>(controller)),
      sink_(sink ? *sink : *ownSink_),
      body_(new CalculatorBody(controller, lastPressedKey_, this)),
      panel_(new KeyLogPanel(this)),
      slide_(*this, [this] { relayout(); }),
      keyLog_(controller, sink_, *panel_),
      clipboard_(controller, [this](const KeyboardBinding& binding) { useBinding(binding); }),
      manuals_(*this) {
  setFocusPolicy(Qt::StrongFocus);
  panel_->hide();
  Keypad& keypad = body_->keypad();
  // The index the keypad reports is the position in kKeypadKeys. Shift is read when the signal
  // arrives, not when it is connected, so each press sees the current state.
  connect(&keypad, &Keypad::keyTapped, this,
          [this](std::size_t i) { run(tapAction(kKeypadKeys[i], controller_.state().shift)); });
  connect(&keypad, &Keypad::keyHeld, this,
          [this](std::size_t i) { run(holdAction(kKeypadKeys[i], controller_.state().shift)); });
  // The direction's number is used as the index, so kPadKeys must keep the order of PadDirection.
  connect(&keypad, &Keypad::padPressed, this,
          [this](PadDirection d) { run(padAction(kPadKeys[static_cast<std::size_t>(d)])); });
  connect(panel_, &KeyLogPanel::closeRequested, this, [this] { slide_.toggle(); });
  connect(panel_, &KeyLogPanel::clearRequested, this, [this] { keyLog_.clear(); });
  connect(panel_, &KeyLogPanel::copyRequested, this, [this] { keyLog_.copy(); });
  connect(panel_, &KeyLogPanel::copyLinePictureRequested, this,
          [this](std::size_t line) { keyLog_.copyLinePicture(line); });
  connect(panel_, &KeyLogPanel::copyLineTextRequested, this,
          [this](std::size_t line) { keyLog_.copyLineText(line); });
  // The key is the screen's, as every key is; the menu only names it.
  auto* copyDisplay = new QAction(QStringLiteral("Copy display as image\tCtrl+Shift+S"), this);
  connect(copyDisplay, &QAction::triggered, this, [this] { copyDisplayImage(); });
  body_->display().setContextMenuPolicy(Qt::ActionsContextMenu);
  body_->display().addAction(copyDisplay);
  connect(panel_, &KeyLogPanel::resizeDragged, this, [this](qreal dx) { slide_.resizeBy(dx); });
  // The listener hears only of later changes, so the first state is applied by hand.
  listenerId_ = controller_.addListener([this] { onChange(); });
  onChange();
}

// The listener captures this and must not be called after the screen is gone; the controller has
// to outlive the screen.
CalculatorScreen::~CalculatorScreen() { controller_.removeListener(listenerId_); }

// Keypad keys are searched before the cursor pad, and the position found in the table selects the
// button or the direction.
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

// Only keypad keys can be held: "btn_up" returns false here although tapKey accepts it.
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
    // The panel and the manual send no key through the log, so the armed 2nd that chose them is
    // cleared here.
    case KeyAction::Kind::togglePanel:
      sink_.clearShift();
      slide_.toggle();
      return;
    case KeyAction::Kind::openManual:
      sink_.clearShift();
      manuals_.open(controller_.state().theme, currentLayout().body.toRect());
      return;
    case KeyAction::Kind::send:
      keyLog_.send(action);
      return;
  }
}

void CalculatorScreen::copyDisplayImage() { ScreenClipboard::copyDisplayImage(body_->display()); }

// A binding with a key of its own bypasses the keypad button, so the key to light is recorded
// here; an unknown keyId does nothing. Other bindings tap the keypad key, with 2nd tapped first if
// they need it. A 2nd that is already armed is not tapped again but serves the key that follows.
void CalculatorScreen::useBinding(const KeyboardBinding& binding) {
  if (!binding.sends.empty()) {
    const auto* key = std::ranges::find(kKeypadKeys, binding.keyId, &KeyDefinition::keyId);
    if (key == kKeypadKeys.end()) return;
    lastPressedKey_.setValue(qs(binding.keyId));
    run(keyboardAction(*key, binding.sends, binding.name));
    return;
  }
  if (binding.withSecond && !controller_.state().shift) tapKey(QStringLiteral("btn_2nd"));
  tapKey(qs(binding.keyId));
}

void CalculatorScreen::onChange() {
  const CalculatorState& state = controller_.state();
  body_->keypad().setShiftActive(state.shift);
  body_->setTheme(state.theme);
  panel_->setColor(QColor::fromRgba(themeLook(state.theme).panel));
  update();
}

bool CalculatorScreen::event(QEvent* event) {
  // Tab is the 2nd key here, not a move of the keyboard focus.
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // QWidget::event would use Tab to move the focus before keyPressEvent saw it. Ctrl+Tab keeps
    // its usual meaning, and Shift+Tab arrives as Key_Backtab.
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
    keyLog_.copy();
    return;
  }
  if (event->key() == Qt::Key_S &&
      event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
    copyDisplayImage();
    return;
  }
  if (event->matches(QKeySequence::Copy)) {
    clipboard_.copyNewestResult();
    return;
  }
  if (event->matches(QKeySequence::Paste)) {
    clipboard_.paste();
    return;
  }
  // With Ctrl, Alt or Meta held no calculator key is looked up, so an unused shortcut does not
  // type its letter. Shift and the number pad's modifier still reach bindingFor.
  constexpr auto kCommandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  const KeyboardBinding* binding =
      event->modifiers() & kCommandModifiers
          ? nullptr
          : bindingFor(event->key(), event->modifiers(), event->text());
  if (!binding) {
    // The base class ignores the event, which lets a parent widget handle it.
    QWidget::keyPressEvent(event);
    return;
  }
  useBinding(*binding);
}

void CalculatorScreen::resizeEvent(QResizeEvent*) { relayout(); }

// Computed afresh from the size and the slide each time, so no stored copy can lag behind an
// animation step.
WindowLayout CalculatorScreen::currentLayout() const {
  return layoutWindow(size(), slide_.width(), slide_.progress());
}

void CalculatorScreen::relayout() {
  const WindowLayout l = currentLayout();
  body_->setGeometry(l.body.toRect());
  manuals_.setArea(l.body.toRect());
  // An empty panel rectangle hides the panel instead of giving it an empty geometry.
  panel_->setVisible(!l.panel.isEmpty());
  if (!l.panel.isEmpty()) panel_->setGeometry(l.panel.toRect());
  // The shadows are painted on the screen's own surface, so moving the children alone would leave
  // them at the old place.
  update();
}

// A parent paints before its children, so the shadows end up beneath the body and the panel.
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
