#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "screens/keyboard_map.h"
#include "state/controller/calculator_controller.h"

namespace numeryx {

// What the screen exchanges with the clipboard: a copy takes the newest result as plain text,
// or the display as an image; a paste gives the data editor a column, and elsewhere types each
// character that has a key.
class ScreenClipboard {
 public:
  // Pasting more than this is cut off: each character is a key press with its own log entry.
  static constexpr qsizetype kMaxPasteLength = 1000;
  using UseBinding = std::function<void(const KeyboardBinding&)>;

  ScreenClipboard(CalculatorController& controller, UseBinding useBinding);

  // Without a result the clipboard keeps what it holds.
  void copyNewestResult() const;
  // The display as it is drawn now, at twice its logical pixels for print.
  static void copyDisplayImage(QWidget& display);
  void paste();

 private:
  // The newest result as plain text (7/12, 3 1/2, 2√2, π/2), or "" when there is none.
  QString newestResultText() const;
  // Types each character that has a key as that key; the others are skipped.
  void typeText(const QString& text);

  CalculatorController& controller_;
  UseBinding useBinding_;
};

}  // namespace numeryx
