#pragma once

#include <QVariantAnimation>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "screens/calculator_body.h"
#include "screens/history_item.h"
#include "screens/key_action.h"
#include "screens/key_log_panel.h"
#include "screens/key_sink.h"
#include "screens/keyboard_map.h"
#include "screens/manual_overlay_loader.h"
#include "state/controller/calculator_controller.h"
#include "widgets/last_pressed_key.h"

namespace numeryx {

// The application's one screen: the calculator face, kept 1 : 2 and as large as fits, and the
// key-log panel beside it. It keeps only presentation state; everything the calculator knows
// lives in the controller, and the screen follows it on every notification.
class CalculatorScreen : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kPanelAnimationMs = 320;
  // Pasting more than this is cut off: each character is a key press with its own log entry.
  static constexpr qsizetype kMaxPasteLength = 1000;

  // `sink` receives the keys instead of the controller (tests record them that way).
  explicit CalculatorScreen(CalculatorController& controller, KeySink* sink = nullptr,
                            QWidget* parent = nullptr);
  ~CalculatorScreen() override;

  // A key of the keypad by its keyId ("btn_7"), or of the cursor pad ("btn_up").
  // Returns false for an unknown keyId.
  bool tapKey(const QString& keyId);
  bool holdKey(const QString& keyId);

  bool panelOpen() const { return panelOpen_; }
  // The panel's animation value: 0 closed, 1 open.
  qreal panelProgress() const { return panelT_; }
  // Jumps the panel's animation to its end, for rendering a settled frame.
  void finishAnimations();
  qreal panelWidth() const { return panelWidth_; }
  void resizePanelBy(qreal dx);
  // Opens or closes the panel without animating and without resizing the window: for a
  // window whose saved geometry already has room for it.
  void setPanelOpenAtOnce(bool open);
  const std::vector<detail::HistoryItem>& keyLog() const { return keyLog_; }
  void clearKeyLog();
  // The key log as numeryx-cli --keys takes it, one line per calculation.
  QString keyLogText() const;
  // Puts keyLogText on the clipboard.
  void copyKeyLog();
  // Animates the panel open or closed. A window with the screen's room for it grows by the
  // panel as it opens, so that the calculator keeps its width, and shrinks back as it closes.
  void togglePanel();
  const LastPressedKey& lastPressedKey() const { return lastPressedKey_; }

  // The newest result as plain text (7/12, 3 1/2, 2√2, π/2), or "" when there is none.
  QString newestResultText() const;
  // Types each character that has a key as that key; the others are skipped.
  void typeText(const QString& text);

  // The manual overlay over the body (2nd EE); closing it deletes it, so each opening starts
  // at the theme's first document.
  bool manualOpen() const { return manualOverlay_ != nullptr; }
  QWidget* manualOverlay() { return manualOverlay_; }
  void openManual();
  void closeManual();
  // Tests give the screen an overlay of their own instead of the manuals' module.
  void setMakeManualOverlay(MakeManualOverlay make) { makeManualOverlay_ = std::move(make); }

  CalculatorBody& body() { return *body_; }
  KeyLogPanel& panel() { return *panel_; }

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void onChange();
  void run(const KeyAction& action);
  void addToHistory(const detail::HistoryItem& item);
  void relayout();
  void planWindowGrowth();
  void useBinding(const KeyboardBinding& binding);

  CalculatorController& controller_;
  std::unique_ptr<KeySink> ownSink_;
  KeySink& sink_;
  int listenerId_ = 0;
  LastPressedKey lastPressedKey_;
  std::vector<detail::HistoryItem> keyLog_;
  bool panelOpen_ = false;
  qreal panelT_ = 0;
  qreal panelWidth_;
  QVariantAnimation panelAnim_;
  // The window's width with the panel closed and what it grows by when fully open.
  int growBase_ = 0;
  int growBy_ = 0;
  CalculatorBody* body_;
  KeyLogPanel* panel_;
  MakeManualOverlay makeManualOverlay_ = makeManualOverlayFromModule;
  QWidget* manualOverlay_ = nullptr;
};

}  // namespace numeryx
