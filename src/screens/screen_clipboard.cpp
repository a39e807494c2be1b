/*
 * Moves results, display images and typed input between the calculator and the system clipboard.
 * Copying reads the controller's state or renders the display widget. Pasting depends on the
 * current view: the data editor takes the text whole, while elsewhere it is replayed through
 * useBinding_ one character at a time.
 */
#include "screens/screen_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include "state/format/failed_result.h"
#include "state/format/result_plain_text.h"

namespace numeryx {

ScreenClipboard::ScreenClipboard(CalculatorController& controller, UseBinding useBinding)
    : controller_(controller), useBinding_(std::move(useBinding)) {}

QString ScreenClipboard::newestResultText() const {
  const CalculatorState& state = controller_.state();
  if (state.history.empty()) return {};
  // The result line as shown (it may have been toggled to another form since), unless a
  // later failed evaluation left only its message there.
  const std::u16string& shown = state.result.empty() || isFailedResult(state.result)
                                    ? state.history.front().result
                                    : state.result;
  return QString::fromStdU16String(resultPlainText(shown));
}

void ScreenClipboard::copyNewestResult() const {
  const QString text = newestResultText();
  if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

void ScreenClipboard::copyDisplayImage(QWidget& display) {
  constexpr qreal kPrintScale = 2;
  QImage image(display.size() * kPrintScale, QImage::Format_ARGB32_Premultiplied);
  // The ratio lets the widget draw in its logical pixels: a display of 300 by 150 fills an image
  // of 600 by 300.
  image.setDevicePixelRatio(kPrintScale);
  // A new QImage holds uninitialised pixels, which would show wherever the display paints nothing.
  image.fill(Qt::transparent);
  display.render(&image);
  QGuiApplication::clipboard()->setImage(image);
}

void ScreenClipboard::paste() {
  const QString text = QGuiApplication::clipboard()->text();
  if (controller_.state().view == CalcView::dataEditor) {
    controller_.pasteData(text.toStdU16String());
  } else {
    typeText(text);
  }
}

void ScreenClipboard::typeText(const QString& text) {
  // The limit counts UTF-16 units before the lookup, so characters without a key use it up too.
  for (const QChar c : text.left(kMaxPasteLength)) {
    if (const KeyboardBinding* binding = bindingForCharacter(c.unicode())) useBinding_(*binding);
  }
}

}  // namespace numeryx
