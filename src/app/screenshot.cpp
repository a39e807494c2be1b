#include "app/screenshot.h"

#include <QEventLoop>
#include <QPixmap>
#include <QTimer>
#include <cstdio>

#include "screens/key_replay.h"
#include "widgets/glow_animator.h"

namespace numeryx {

int renderScreenshot(CalculatorScreen& screen, CalculatorController& controller,
                     const AppOptions& options) {
  if (options.theme) {
    LastingState lasting = controller.lasting();
    lasting.theme = *options.theme;
    controller.restoreLasting(std::move(lasting));
  }
  screen.resize(options.size);
  screen.show();
  for (const QString& key : options.keys) {
    if (!replayKey(screen, key)) {
      std::fprintf(stderr, "numeryx: no key answers to \"%s\"\n", qPrintable(key));
      return 2;
    }
  }
  if (options.panel && !screen.panelOpen()) screen.togglePanel();
  // Long enough for a fading glow to end, so that only the last key is lit.
  QEventLoop settle;
  QTimer::singleShot(GlowAnimator::kOutMs + 40, &settle, &QEventLoop::quit);
  settle.exec();
  screen.finishAnimations();
  // The display shows its cursor for a while after each change; render it in that phase.
  controller.notifyListeners();
  const QPixmap frame = options.displayOnly ? screen.body().display().grab() : screen.grab();
  if (!frame.save(options.screenshot, "PNG")) {
    std::fprintf(stderr, "numeryx: cannot write %s\n", qPrintable(options.screenshot));
    return 1;
  }
  return 0;
}

}  // namespace numeryx
