/*
 * Seeds the default generator with one draw from std::random_device.
 */
#include "random_source.h"

namespace numeryx {

RandomSource::RandomSource() : engine_(std::random_device{}()) {}

}  // namespace numeryx
