#pragma once

#include <string>

#include "state/controller/key_context.h"
#include "state/views/data/data_editor_keys.h"

namespace numeryx {

// ALL fills a list with the values for x = 0..n, more than the editor takes from typing.
inline constexpr int kMostTrials = 49;
static_assert(kMostTrials + 1 <= kDataListCapacity, "a list holds every value of ALL");

// A value as the built calls write it: the shortest text that reads back as the same double,
// exponential outside 1e-6..1e21 ("1e+99"), and ".0" on whole numbers ("5.0").
std::u16string distrArgumentText(double x);

// The confirmed form: a single value opens the result screen (with "Fehler" and the message
// when it fails); LIST and ALL fill the SAVE TO list and open the data editor on it, or leave
// the form with the message and the list untouched.
void calculateDistr(KeyContext& context);

}  // namespace numeryx
