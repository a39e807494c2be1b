#pragma once

namespace numeryx {

// The calculator's settings that the text algorithms read. The declaration order is persisted and
// compared, so new values go at the end.
enum class NotationMode { norm, sci, eng };
enum class NumberBase { dec, hex, bin, oct };
enum class ComplexMode { real, rect, polar };

}  // namespace numeryx
