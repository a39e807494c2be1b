#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>

#include "widgets/key_faces.h"
#include "widgets/key_style.h"

namespace numeryx {

struct ButtonLook {
  ButtonStyleKind kind = ButtonStyleKind::function;
  KeyFace face = KeyFace::label;
  QString label;        // the face's text (the upper line of a stacked face)
  QString small;        // the lower line of a stacked face
  QString secondLabel;  // empty: none
  SecondFace secondFace = SecondFace::none;
};

// How a key is drawn at a moment: the 2nd key armed, the cap pressed down by 0..1, and, in a
// key picture, its 2nd function marked as the one used.
struct KeyPaintState {
  bool active = false;
  qreal press = 0;
  bool secondUsed = false;
};

inline constexpr int kKeyStripHeight = 11;
inline constexpr int kKeyStripGap = 1;
inline constexpr qreal kKeyCapRatio = 1.4;

// One key as the keypad shows it: the 2nd-label strip above the cap (free to overflow it
// sideways), the cap with its shadow and its face. A used 2nd function is marked as the key
// log marks it: its label on a pill in the 2nd colour, the cap's own label faded.
void paintKey(QPainter& painter, const QRectF& strip, const QRectF& cap, const ButtonLook& look,
              const FaceDrawing& face, KeyPaintState state = {});

}  // namespace numeryx
