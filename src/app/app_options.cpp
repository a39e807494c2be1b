/*
 * Turns the window program's argument list into AppOptions, or into one message for the user at
 * the first thing that does not fit. The loop takes the arguments left to right, and a repeated
 * option overwrites its earlier value. Once all are read, the checks at the end look at the
 * options together, so their order on the command line does not matter. Element 0 is skipped as
 * the program's name.
 */
#include "app/app_options.h"

namespace numeryx {

std::variant<AppOptions, QString> parseAppOptions(const QStringList& arguments) {
  AppOptions options;
  bool windowOption = false;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& arg = arguments[i];
    // Advances the loop's own index, so the argument taken as a value is not read again as an
    // option. It is taken whatever it looks like: `--keys --panel` makes "--panel" the keys.
    const auto value = [&]() -> std::optional<QString> {
      if (i + 1 >= arguments.size()) return std::nullopt;
      return arguments[++i];
    };
    if (arg == u"--help" || arg == u"-h") {
      options.help = true;
    } else if (arg == u"--version") {
      options.version = true;
    } else if (arg == u"--quit-after-first-frame") {
      options.quitAfterFirstFrame = true;
    } else if (arg == u"--panel") {
      options.panel = windowOption = true;
    } else if (arg == u"--display-only") {
      options.displayOnly = windowOption = true;
    } else if (arg == u"--screenshot" || arg == u"--keys-picture" || arg == u"--keys" ||
               arg == u"--size" || arg == u"--theme") {
      const std::optional<QString> v = value();
      if (!v) return QStringLiteral("%1 needs a value").arg(arg);
      if (arg == u"--screenshot") {
        options.screenshot = *v;
      } else if (arg == u"--keys-picture") {
        options.keysPicture = *v;
      } else if (arg == u"--keys") {
        options.keys = v->split(u' ', Qt::SkipEmptyParts);
        windowOption = true;
      } else if (arg == u"--size") {
        const QStringList parts = v->split(u'x');
        bool okW = false;
        bool okH = false;
        // Anything but two parts leaves both flags false and ends in the error below: "640x480"
        // gives 640 and 480, "640" is refused.
        const int w = parts.size() == 2 ? parts[0].toInt(&okW) : 0;
        const int h = parts.size() == 2 ? parts[1].toInt(&okH) : 0;
        if (!okW || !okH || w < 100 || h < 100 || w > 8000 || h > 8000) {
          return QStringLiteral("--size wants WxH between 100x100 and 8000x8000, not %1").arg(*v);
        }
        options.size = QSize(w, h);
        options.sizeGiven = true;
      } else if (*v == u"ql") {
        options.theme = CalcTheme::ql;
        windowOption = true;
      } else if (*v == u"original") {
        options.theme = CalcTheme::original;
        windowOption = true;
      } else {
        return QStringLiteral("--theme is ql or original, not %1").arg(*v);
      }
    } else {
      return QStringLiteral("unknown option %1").arg(arg);
    }
  }
  // Help skips the combination checks, but an unknown option or a missing value has already
  // returned its error.
  if (options.help) return options;
  if (!options.keysPicture.isEmpty()) {
    if (!options.screenshot.isEmpty()) return QStringLiteral("give --screenshot or --keys-picture");
    if (options.keys.isEmpty()) return QStringLiteral("--keys-picture needs --keys");
    if (options.panel || options.displayOnly || options.sizeGiven) {
      return QStringLiteral("--size, --panel and --display-only go with --screenshot");
    }
    return options;
  }
  // --size does not set windowOption, so it may be given for the ordinary window too.
  if (windowOption && options.screenshot.isEmpty()) {
    return QStringLiteral("--keys, --theme, --panel and --display-only go with --screenshot");
  }
  return options;
}

}  // namespace numeryx
