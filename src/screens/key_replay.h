#pragma once

#include <QStringView>

#include "screens/calculator_screen.h"

namespace numeryx {

// Uses one key as a person would: "btn_7" taps a key by its keyId, "hold:btn_neg" long-presses
// it, and a key identifier such as "frac" or "up" taps the key that sends it, "raw:ans" the key
// that sends it raw (the copied key log's notation). Returns false when no key answers to
// `token`.
bool replayKey(CalculatorScreen& screen, QStringView token);

}  // namespace numeryx
