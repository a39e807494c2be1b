#pragma once

#include "app/app_options.h"

namespace numeryx {

// numeryx --keys-picture: draws the keys of options.keys into options.keysPicture, PNG or SVG by
// its extension. Returns the exit code; an unknown key or extension is reported on stderr.
int writeKeyPictureFile(const AppOptions& options);

}  // namespace numeryx
