#include <QApplication>
#include <QIcon>
#include <QPalette>
#include <QTimer>
#include <cstdio>

#include "app/app_options.h"
#include "app/key_picture_file.h"
#include "app/screenshot.h"
#include "platform/persistent_session.h"
#include "platform/qsettings_store.h"
#include "platform/quit_signals.h"
#include "platform/single_instance.h"
#include "platform/window_settings.h"
#include "screens/calculator_screen.h"
#include "screens/themes.h"
#include "state/controller/calculator_controller.h"

namespace {

// A dark scheme around the seed colour for everything that has no colour of its own
// (tooltips, the scroll bar, focus marks).
QPalette darkPalette() {
  const QColor seed = QColor::fromRgba(numeryx::kSeedColor);
  QPalette p;
  p.setColor(QPalette::Window, QColor(0x1A, 0x1C, 0x1E));
  p.setColor(QPalette::WindowText, QColor(0xE2, 0xE2, 0xE5));
  p.setColor(QPalette::Base, QColor(0x11, 0x14, 0x17));
  p.setColor(QPalette::AlternateBase, QColor(0x1D, 0x20, 0x24));
  p.setColor(QPalette::Text, QColor(0xE2, 0xE2, 0xE5));
  p.setColor(QPalette::Button, QColor(0x2B, 0x31, 0x37));
  p.setColor(QPalette::ButtonText, QColor(0xE2, 0xE2, 0xE5));
  p.setColor(QPalette::ToolTipBase, QColor(0x2B, 0x31, 0x37));
  p.setColor(QPalette::ToolTipText, QColor(0xE2, 0xE2, 0xE5));
  p.setColor(QPalette::Highlight, seed);
  p.setColor(QPalette::HighlightedText, QColor(0x00, 0x33, 0x4A));
  p.setColor(QPalette::Link, seed);
  return p;
}

// Ends the event loop once the window's first frame has been painted.
class FirstFrameQuitter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !quitting_) {
      quitting_ = true;
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool quitting_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const auto parsed = numeryx::parseAppOptions(arguments);
  if (const QString* error = std::get_if<QString>(&parsed)) {
    std::fprintf(stderr, "numeryx: %s\n%s", qPrintable(*error), numeryx::kAppUsage);
    return 2;
  }
  const numeryx::AppOptions& options = std::get<numeryx::AppOptions>(parsed);
  if (options.help) {
    std::fputs(numeryx::kAppUsage, stdout);
    return 0;
  }
  if (options.version) {
    std::fputs("numeryx " NUMERYX_VERSION "\n", stdout);
    return 0;
  }
  // Neither a screenshot nor a key picture needs a display server.
  const bool offScreen = !options.screenshot.isEmpty() || !options.keysPicture.isEmpty();
  if (offScreen && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Numeryx"));
  QApplication::setOrganizationName(QStringLiteral("Numeryx"));
  QApplication::setApplicationDisplayName(QStringLiteral("Numeryx"));
  // Ties the window to its launcher and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.numeryx.Numeryx"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/window-icon.png")));
  QApplication::setFont(QFont(QStringLiteral("Roboto")));
  QApplication::setPalette(darkPalette());
  if (!options.keysPicture.isEmpty()) return numeryx::writeKeyPictureFile(options);

  numeryx::CalculatorController controller;
  numeryx::CalculatorScreen screen(controller);
  screen.setWindowTitle(QStringLiteral("Numeryx"));
  if (!options.screenshot.isEmpty()) {
    return numeryx::renderScreenshot(screen, controller, options);
  }
  // Screenshots start from the default state; the window from the user's saved one, loaded
  // before it first shows and saved once more when the application quits.
  numeryx::QSettingsStore store;
  // A second window would load the same store and overwrite the first one's on quit.
  numeryx::SingleInstance instance(numeryx::SingleInstance::socketPathFor(store.fileName()));
  if (!instance.claim()) {
    std::fputs("numeryx: the calculator is already open; its window comes to the front\n", stderr);
    return 0;
  }
  QObject::connect(&instance, &numeryx::SingleInstance::activationRequested, &screen, [&screen] {
    screen.setWindowState(screen.windowState() & ~Qt::WindowMinimized);
    screen.show();
    screen.raise();
    screen.activateWindow();
  });
  numeryx::PersistentSession session(controller, store);
  QObject::connect(&app, &QCoreApplication::aboutToQuit, [&session] { session.saveNow(); });
  // A logout or shutdown may end the process without a quit: save when the session asks.
  QObject::connect(&app, &QGuiApplication::commitDataRequest, [&session] { session.saveNow(); });
  numeryx::QuitSignals quitSignals;
  if (const auto format = session.refusedFormat()) {
    screen.setWindowTitle(
        QStringLiteral("Numeryx \u2014 Zustand einer neueren Version, wird nicht gespeichert"));
    std::fprintf(stderr,
                 "numeryx: %s holds the state of a newer version (format %lld); it is left as it "
                 "is and nothing is saved\n",
                 qPrintable(store.fileName()), static_cast<long long>(*format));
  }
  // No dialog: the calculator works on, only its state is not kept.
  session.onFirstSaveFailure([&screen, &store] {
    screen.setWindowTitle(QStringLiteral("Numeryx \u2014 Zustand kann nicht gespeichert werden"));
    std::fprintf(stderr, "numeryx: cannot save the state to %s\n", qPrintable(store.fileName()));
  });
  // The window as it was left, unless a size is asked for.
  numeryx::WindowSettings windowSettings;
  const numeryx::WindowState window = windowSettings.load();
  if (window.panelWidth) screen.resizePanelBy(*window.panelWidth - screen.panelWidth());
  screen.setPanelOpenAtOnce(window.panelOpen);
  if (options.sizeGiven || !screen.restoreGeometry(window.geometry)) screen.resize(options.size);
  QObject::connect(&app, &QCoreApplication::aboutToQuit, [&] {
    windowSettings.save({screen.saveGeometry(), screen.panelOpen(), screen.panelWidth()});
  });
  // Small enough for any screen, large enough that the keys stay legible.
  screen.setMinimumSize(200, 400);
  if (options.quitAfterFirstFrame) {
    FirstFrameQuitter* quitter = new FirstFrameQuitter(&screen);
    screen.installEventFilter(quitter);
  }
  screen.show();
  screen.setFocus();
  return app.exec();
}
