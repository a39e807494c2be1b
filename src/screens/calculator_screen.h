#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "screens/calculator_body.h"
#include "screens/history_item.h"
#include "screens/key_action.h"
#include "screens/key_log_panel.h"
#include "screens/key_log_recorder.h"
#include "screens/key_sink.h"
#include "screens/keyboard_map.h"
#include "screens/manual_overlay_host.h"
#include "screens/panel_slide.h"
#include "screens/screen_clipboard.h"
#include "screens/window_layout.h"
#include "state/controller/calculator_controller.h"
#include "widgets/last_pressed_key.h"

namespace numeryx {

// The application's one screen: the calculator face, kept 1 : 2 and as large as fits, and the
// key-log panel beside it. It routes the keypad's, the keyboard's and the clipboard's keys and
// lays out its parts: the panel's slide, the key log, the clipboard and the manual overlay each
// live in a part of their own. It keeps only presentation state; everything the calculator
// knows lives in the controller, and the screen follows it on every notification.
class CalculatorScreen : public QWidget {
  Q_OBJECT

 public:
  // `sink` receives the keys instead of the controller (tests record them that way).
  explicit CalculatorScreen(CalculatorController& controller, KeySink* sink = nullptr,
                            QWidget* parent = nullptr);
  ~CalculatorScreen() override;

  // A key of the keypad by its keyId ("btn_7"), or of the cursor pad ("btn_up").
  // Returns false for an unknown keyId.
  bool tapKey(const QString& keyId);
  bool holdKey(const QString& keyId);
  // A key of the keyboard as its binding says: the keypad key's tap, or the binding's own key.
  void useBinding(const KeyboardBinding& binding);
  const LastPressedKey& lastPressedKey() const { return lastPressedKey_; }

  bool panelOpen() const { return slide_.isOpen(); }
  qreal panelProgress() const { return slide_.progress(); }
  qreal panelWidth() const { return slide_.width(); }
  void togglePanel() { slide_.toggle(); }
  void setPanelOpenAtOnce(bool open) { slide_.setOpenAtOnce(open); }
  void finishAnimations() { slide_.finish(); }
  void resizePanelBy(qreal dx) { slide_.resizeBy(dx); }

  const std::vector<detail::HistoryItem>& keyLog() const { return keyLog_.entries(); }
  void clearKeyLog() { keyLog_.clear(); }
  QString keyLogText() const { return keyLog_.text(); }
  // Puts the display, at twice its size for print, on the clipboard (Ctrl+Shift+S).
  void copyDisplayImage();

  bool manualOpen() const { return manuals_.isOpen(); }
  QWidget* manualOverlay() { return manuals_.overlay(); }
  void setMakeManualOverlay(MakeManualOverlay make) { manuals_.setMakeOverlay(std::move(make)); }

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
  WindowLayout currentLayout() const;
  void relayout();

  CalculatorController& controller_;
  std::unique_ptr<KeySink> ownSink_;
  KeySink& sink_;
  int listenerId_ = 0;
  LastPressedKey lastPressedKey_;
  CalculatorBody* body_;
  KeyLogPanel* panel_;
  PanelSlide slide_;
  KeyLogRecorder keyLog_;
  ScreenClipboard clipboard_;
  ManualOverlayHost manuals_;
};

}  // namespace numeryx
