#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <vector>

#include "display/keypad/key_look.h"

namespace numeryx {

// A face as positioned pieces, measured once so that it can be scaled to fit a cap.
class FaceDrawing {
 public:
  static FaceDrawing build(KeyFace face, const QString& label, const QString& small = {});

  QSizeF size() const { return size_; }
  // Paints the face centred in `rect`, scaled down uniformly (never up) to fit.
  void paintCentered(QPainter& painter, const QRectF& rect, const QColor& color) const;

 private:
  struct Piece {
    QRectF rect;
    QString text;  // empty: an outlined box if `outline`, else a filled bar
    QFont font;
    bool outline = false;
  };
  void addText(const QString& text, const QFont& font, QPointF topLeft, qreal lineHeight = 1.0);
  std::vector<Piece> pieces_;
  QSizeF size_;

  friend class FaceBuilder;
};

QFont faceFont(qreal pixelSize, int weight, bool italic = false);

// The theme moon (2nd −) and the manuals document (2nd EE), outlines in the 2nd-label colour.
void paintMoonIcon(QPainter& painter, const QRectF& box);
void paintDocumentIcon(QPainter& painter, const QRectF& box);
inline constexpr QSizeF kMoonIconSize{11, 11};
inline constexpr QSizeF kDocumentIconSize{12, 13};

}  // namespace numeryx
