#pragma once

#include <QSize>
#include <QStringList>
#include <optional>
#include <variant>

#include "state/controller/controller_types.h"

namespace numeryx {

// The command line of the calculator window.
struct AppOptions {
  QString screenshot;   // set: render one frame to this PNG and exit
  QString keysPicture;  // set: draw the keys to this PNG or SVG and exit
  QStringList keys;     // used before the frame, as taps; or the keys drawn
  QSize size{440, 860};
  bool sizeGiven = false;
  std::optional<CalcTheme> theme;
  bool panel = false;
  bool displayOnly = false;  // the frame holds only the calculator's display
  bool quitAfterFirstFrame = false;
  bool help = false;
  bool version = false;
};

// Returns the options, or an error message for the user.
std::variant<AppOptions, QString> parseAppOptions(const QStringList& arguments);

inline constexpr char kAppUsage[] =
    "usage: numeryx [--size WxH] [--screenshot FILE.png [--keys \"ID ...\"]\n"
    "               [--theme ql|original] [--panel] [--display-only]]\n"
    "       numeryx --keys-picture FILE.png|FILE.svg --keys \"ID ...\" [--theme ql|original]\n"
    "       numeryx --version\n"
    "\n"
    "  --screenshot FILE.png  build the window off screen, use the keys, save one frame, exit\n"
    "  --keys \"ID ...\"        keys as taps: keyIds (btn_7), hold:btn_neg for a long press,\n"
    "                         or the identifiers the keys send (7 frac enter up)\n"
    "  --keys-picture FILE    draw the keys of --keys as they look on the keypad, in rows,\n"
    "                         as PNG (twice the size, for print) or SVG by FILE's extension\n"
    "  --size WxH             window size in logical pixels (default 440x860)\n"
    "  --theme ql|original    the theme to show\n"
    "  --panel                open the key-log panel\n"
    "  --display-only         save only the calculator's display\n"
    "  --quit-after-first-frame  show the window, paint it once and exit (start-up timing)\n";

}  // namespace numeryx
