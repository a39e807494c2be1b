#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <vector>

#include "display/keypad/keypad_presses.h"
#include "state/controller/controller_types.h"

namespace numeryx {

// A key sequence for a worksheet: the keys as the keypad draws them, in rows of at most
// kRowKeys on the theme's body colour, each used 2nd function marked on its key after the 2nd
// key.
class KeyPicture {
 public:
  static constexpr int kRowKeys = 10;
  static constexpr qreal kCapWidth = 56;
  static constexpr qreal kKeyGap = 10;
  static constexpr qreal kRowGap = 10;
  static constexpr qreal kMargin = 14;
  // Pictures go on paper: the bitmap holds twice the logical pixels.
  static constexpr qreal kPrintScale = 2;

  KeyPicture(std::vector<KeypadPress> presses, CalcTheme theme);

  const std::vector<KeypadPress>& presses() const { return presses_; }
  int rowCount() const;
  // In logical pixels; a sequence without keys is the margin alone.
  QSizeF size() const;
  // The cell of the press at `index`: its 2nd-label strip above its cap.
  QRectF cell(std::size_t index) const;
  QRectF cap(std::size_t index) const;

  void paint(QPainter& painter) const;
  // At kPrintScale, with that device pixel ratio.
  QImage image() const;

 private:
  std::vector<KeypadPress> presses_;
  CalcTheme theme_;
};

}  // namespace numeryx
