#pragma once

#include <QString>
#include <QStringList>

#include "state/controller/controller_types.h"

namespace numeryx {

// The manuals a theme carries, in the order the overlay steps through them.
inline QStringList manualAssets(CalcTheme theme) {
  if (theme == CalcTheme::original) {
    return {QStringLiteral(":/assets/03_CLASSIC-Bedienungsanleitung.pdf")};
  }
  return {QStringLiteral(":/assets/01_QL-Spickzettel.pdf"),
          QStringLiteral(":/assets/02_QL-Kurzanleitung.pdf"),
          QStringLiteral(":/assets/03_QL-Bedienungsanleitung.pdf")};
}

}  // namespace numeryx
