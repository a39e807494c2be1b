/*
 * Builds the faces of keys as lists of positioned pieces and paints them, along with two small
 * line icons. FaceDrawing::build() chooses a layout by KeyFace, lets a FaceBuilder append texts,
 * outlined boxes and filled bars, and then records the size of their union. paintCentered() uses
 * that size to fit the finished drawing into a key, so a face is laid out once without knowing the
 * key's rectangle. The icons skip this step and draw straight into the box they are given.
 */
#include "widgets/key_faces.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>

#include "widgets/key_style.h"

namespace numeryx {

// Sizes are set in pixels, and the layout code relies on it: QFont::pixelSize() returns -1 for a
// font sized in points. Fractions of a pixel are cut off.
QFont faceFont(qreal pixelSize, int weight, bool italic) {
  QFont font(QStringLiteral("Roboto"));
  font.setPixelSize(static_cast<int>(pixelSize));
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setItalic(italic);
  return font;
}

namespace {

qreal textWidth(const QString& text, const QFont& font) {
  return QFontMetricsF(font).horizontalAdvance(text);
}

}  // namespace

void FaceDrawing::addText(const QString& text, const QFont& font, QPointF topLeft,
                          qreal lineHeight) {
  // The height comes from the pixel size, not from the font's own line spacing, so rows pack
  // tightly: size 8 at a line height of 1.1 takes 8.8. Glyphs may reach past this rectangle.
  const QSizeF size(textWidth(text, font), font.pixelSize() * lineHeight);
  pieces_.push_back({QRectF(topLeft, size), text, font});
}

// Pieces are placed from (0, 0) rightwards and downwards; build() then measures their union.
class FaceBuilder {
 public:
  explicit FaceBuilder(FaceDrawing& drawing) : d_(drawing) {}

  // Two lines centred (or left-aligned) on each other, `gap` apart; returns their block size.
  QSizeF column(QPointF at, const QString& top, const QString& bottom, const QFont& font, qreal gap,
                bool centred, const QFont* bottomFont = nullptr) {
    const QFont& lower = bottomFont ? *bottomFont : font;
    const qreal wTop = textWidth(top, font);
    const qreal wBottom = textWidth(bottom, lower);
    const qreal w = std::max(wTop, wBottom);
    d_.addText(top, font, {at.x() + (centred ? (w - wTop) / 2 : 0), at.y()});
    // For a 14 pixel line over an 11 pixel one with a gap of 2, the lower line starts at 16 and
    // the block is 27 high.
    d_.addText(bottom, lower,
               {at.x() + (centred ? (w - wBottom) / 2 : 0), at.y() + font.pixelSize() + gap});
    return {w, font.pixelSize() + gap + lower.pixelSize()};
  }

  // A big glyph with a small two-line column beside it, vertically centred on each other.
  void glyphWithColumn(const QString& glyph, const QFont& big, qreal gap, const QString& top,
                       const QString& bottom, const QFont& small, qreal lineGap, bool centred) {
    // The taller of glyph and column sets the height and the other is centred in it. An 18 pixel
    // glyph beside two 9 pixel lines with a gap of 3 gives a height of 21 and puts the glyph at
    // 1.5.
    const qreal columnHeight = 2 * small.pixelSize() + lineGap;
    const qreal height = std::max<qreal>(big.pixelSize(), columnHeight);
    d_.addText(glyph, big, {0, (height - big.pixelSize()) / 2});
    const qreal x = textWidth(glyph, big) + gap;
    column({x, (height - columnHeight) / 2}, top, bottom, small, lineGap, centred);
  }

  // Rectangles carry an empty text, which is how paintCentered() tells them from text; the last
  // flag then picks outline over fill.
  void box(QRectF rect) { d_.pieces_.push_back({rect, {}, {}, true}); }
  void bar(QRectF rect) { d_.pieces_.push_back({rect, {}, {}, false}); }
  void text(const QString& t, const QFont& f, QPointF at, qreal lh = 1.0) {
    d_.addText(t, f, at, lh);
  }

 private:
  FaceDrawing& d_;
};

// `label` is used by the label and stacked faces and `small` by stacked alone; the other faces
// have fixed texts.
FaceDrawing FaceDrawing::build(KeyFace face, const QString& label, const QString& small) {
  FaceDrawing d;
  FaceBuilder b(d);
  switch (face) {
    case KeyFace::label:
      b.text(label, faceFont(14, 700), {0, 0});
      break;
    case KeyFace::stacked: {
      const QFont lower = faceFont(11, 700);
      b.column({0, 0}, label, small, faceFont(14, 800), 2, true, &lower);
      break;
    }
    case KeyFace::expTen: {
      const QFont font = faceFont(14, 800);
      qreal x = 0;
      for (const QString& base : {QStringLiteral("e"), QStringLiteral("10")}) {
        b.text(base, font, {x, 0});
        x += textWidth(base, font) + 1;
        // The box sits near the top of the 14 pixel base, in the place of an exponent.
        b.box({x, 1, 7, 7});
        // Steps over the 7 pixel box and leaves 6 before the next base.
        x += 7 + 6;
      }
      break;
    }
    case KeyFace::factNcrNpr:
      b.glyphWithColumn(QStringLiteral("!"), faceFont(18, 800), 3, QStringLiteral("nCr"),
                        QStringLiteral("nPr"), faceFont(9, 700), 3, true);
      break;
    case KeyFace::piEI:
      b.glyphWithColumn(QStringLiteral("π"), faceFont(18, 800), 3, QStringLiteral("e"),
                        QStringLiteral("i"), faceFont(9, 700, true), 3, true);
      break;
    case KeyFace::variable:
      b.glyphWithColumn(QStringLiteral("x"), faceFont(18, 800, true), 1, QStringLiteral("y z t"),
                        QStringLiteral("a b c d"), faceFont(9, 700, true), 2, false);
      break;
    case KeyFace::toggleApprox: {
      const QFont font = faceFont(14, 800);
      b.text(QStringLiteral("◄►"), font, {0, 0});
      b.text(QStringLiteral("≈"), font, {textWidth(QStringLiteral("◄►"), font) + 2, 0});
      break;
    }
    case KeyFace::power: {
      const QFont x = faceFont(14, 700);
      const QFont box = faceFont(8, 700);
      // Both share the bottom line; the box is raised 5 pixels above it.
      b.text(QStringLiteral("x"), x, {0, 0});
      // The top comes out at 1, so the 8 pixel box ends at 9, which is 5 above the bottom of the
      // x.
      b.text(QStringLiteral("□"), box, {textWidth(QStringLiteral("x"), x), 14.0 - 8 - 5});
      break;
    }
    case KeyFace::fraction: {
      const QFont font = faceFont(8, 700);
      const qreal line = 8 * 1.1;
      // The bar is 12 wide but the glyph's width depends on the font, so both are centred on
      // whichever is wider.
      const qreal w = std::max<qreal>(12, textWidth(QStringLiteral("□"), font));
      const qreal boxX = (w - textWidth(QStringLiteral("□"), font)) / 2;
      b.text(QStringLiteral("□"), font, {boxX, 0}, 1.1);
      b.bar({(w - 12) / 2, line + 1, 12, 1.2});
      // The bar covers 9.8 to 11 and this box starts at 12, which leaves 1 pixel on either side of
      // the bar.
      b.text(QStringLiteral("□"), font, {boxX, line + 3.2}, 1.1);
      break;
    }
  }
  // Uniting with a null rectangle returns the other one, so the first piece sets the bounds.
  // Afterwards all pieces are shifted so that the union starts at (0, 0), which paintCentered()
  // assumes when it moves back by half the size.
  QRectF bounds;
  for (const Piece& piece : d.pieces_) bounds = bounds.united(piece.rect);
  d.size_ = bounds.size();
  for (Piece& piece : d.pieces_) piece.rect.translate(-bounds.topLeft());
  return d;
}

void FaceDrawing::paintCentered(QPainter& painter, const QRectF& rect, const QColor& color) const {
  // Also keeps the divisions below from dividing by zero.
  if (size_.isEmpty()) return;
  // A face is shrunk to fit but never enlarged: 40 by 20 in a 30 by 30 key gives min(1, 0.75, 1.5)
  // = 0.75.
  const qreal scale = std::min({1.0, rect.width() / size_.width(), rect.height() / size_.height()});
  painter.save();
  painter.translate(rect.center());
  painter.scale(scale, scale);
  // Painter transforms apply to the pieces in reverse order of these calls: first centred on the
  // origin, then scaled, then moved to the key's centre. Swapping them would scale the offsets
  // wrongly.
  painter.translate(-size_.width() / 2, -size_.height() / 2);
  for (const Piece& piece : pieces_) {
    if (!piece.text.isEmpty()) {
      painter.setFont(piece.font);
      painter.setPen(color);
      painter.drawText(piece.rect, Qt::AlignCenter | Qt::TextDontClip, piece.text);
    } else if (piece.outline) {
      painter.setPen(QPen(color, 1));
      painter.setBrush(Qt::NoBrush);
      // Half a pixel inwards keeps the 1 pixel stroke within the piece's rectangle.
      painter.drawRect(piece.rect.adjusted(0.5, 0.5, -0.5, -0.5));
    } else {
      painter.setPen(Qt::NoPen);
      painter.setBrush(color);
      painter.drawRect(piece.rect);
    }
  }
  painter.restore();
}

void paintMoonIcon(QPainter& painter, const QRectF& box) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor::fromRgba(kSecondLabelColor), 1));
  painter.setBrush(Qt::NoBrush);
  const QPointF centre = box.center();
  // Half the pen width is taken off so that the circle's stroke stays within the box's width.
  const qreal r = box.width() / 2 - 0.5;
  painter.drawEllipse(centre, r, r);
  // The inner arc has its own, smaller circle, set slightly left of centre. In a box 16 wide, r is
  // 7.5, r2 is 4.125 and the shift about 0.62.
  const qreal r2 = 0.55 * r;
  const QPointF inner(centre.x() - 0.15 * r2, centre.y());
  QPainterPath arc;
  // Moves to the arc's start first; otherwise arcTo would join it to the path's origin with a
  // line.
  arc.arcMoveTo(QRectF(inner.x() - r2, inner.y() - r2, 2 * r2, 2 * r2), 90);
  // Qt's angles run anticlockwise; -180 sweeps from the top through the right to the bottom.
  arc.arcTo(QRectF(inner.x() - r2, inner.y() - r2, 2 * r2, 2 * r2), 90, -180);
  painter.drawPath(arc);
  painter.restore();
}

void paintDocumentIcon(QPainter& painter, const QRectF& box) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QPen pen(QColor::fromRgba(kSecondLabelColor), 1);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.translate(box.topLeft());
  const qreal w = box.width();
  const qreal h = box.height();
  // The cut corner and the fold share this size, so the fold's ends meet the page outline exactly.
  const qreal a = 0.3 * w;
  const QPointF page[] = {{0, 0}, {w - a, 0}, {w, a}, {w, h}, {0, h}};
  painter.drawPolygon(page, 5);
  const QPointF fold[] = {{w - a, 0}, {w - a, a}, {w, a}};
  painter.drawPolyline(fold, 3);
  for (int i = 0; i < 3; ++i) {
    const qreal y = (0.42 + 0.16 * i) * h;
    // The last text line is shorter, like the end of a paragraph: on a page 20 wide the lines end
    // at 15.2, 15.2 and 12.92.
    const qreal end = (i == 2 ? 0.85 : 1.0) * 0.76 * w;
    painter.drawLine(QPointF(0.17 * w, y), QPointF(end, y));
  }
  painter.restore();
}

}  // namespace numeryx
