/*
 * Draws the requested keys to a PNG or SVG file and turns the outcome into an exit code: 2 for an
 * extension or key it cannot use, 1 for a failed write, 0 for success. Both checks on the request
 * come before the drawing, so a refused one leaves the file untouched.
 */
#include "app/key_picture_file.h"

#include <QFileInfo>
#include <QSvgGenerator>
#include <cstdio>

#include "screens/key_picture.h"

namespace numeryx {

namespace {

bool writeSvg(const KeyPicture& picture, const QString& path) {
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize(picture.size().toSize());
  // The size above is rounded to whole units; the view box keeps the exact one, so the painter
  // works in the picture's own coordinates.
  svg.setViewBox(QRectF(QPointF(), picture.size()));
  svg.setTitle(QStringLiteral("Numeryx keys"));
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  picture.paint(painter);
  return painter.end();
}

}  // namespace

int writeKeyPictureFile(const AppOptions& options) {
  const QString suffix = QFileInfo(options.keysPicture).suffix().toLower();
  if (suffix != u"png" && suffix != u"svg") {
    std::fprintf(stderr, "numeryx: --keys-picture writes a .png or an .svg file, not %s\n",
                 qPrintable(options.keysPicture));
    return 2;
  }
  // The option parser split the keys at spaces; they are joined again because the lookup takes one
  // string.
  const KeypadPresses presses = pressesForKeys(options.keys.join(u' ').toStdU16String());
  if (!presses.unknown.empty()) {
    std::fprintf(stderr, "numeryx: no key answers to \"%s\"\n",
                 qPrintable(QString::fromStdU16String(presses.unknown)));
    return 2;
  }
  const KeyPicture picture(presses.presses, options.theme.value_or(CalcTheme::ql));
  const bool written = suffix == u"svg" ? writeSvg(picture, options.keysPicture)
                                        : picture.image().save(options.keysPicture, "PNG");
  if (!written) {
    std::fprintf(stderr, "numeryx: cannot write %s\n", qPrintable(options.keysPicture));
    return 1;
  }
  return 0;
}

}  // namespace numeryx
