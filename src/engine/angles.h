#pragma once

#include "angle_mode.h"

namespace numeryx {

// An angle in the mode's unit to radians and back. Degrees and grads are multiplied by π before
// they are divided by the half turn.
double toRadians(double angle, AngleMode mode);
double fromRadians(double radians, AngleMode mode);

// Trigonometric functions of an angle in the mode's unit. In deg and grad the angle is reduced
// exactly in its own unit before any conversion to radians, so that whole multiples of a quarter
// turn give exact results (sin 180° = 0, cos 180° = −1, also for 360·10⁶°), as do sin ±30° = ±½
// and tan ±45° = ±1; an exact zero never carries a minus sign. rad uses the library functions
// unchanged. A non-finite angle gives NaN.
double sinInMode(double angle, AngleMode mode);
double cosInMode(double angle, AngleMode mode);
// Throws EvalError ("Definitionsbereich") at odd multiples of a quarter turn in deg and grad,
// where the tangent has a pole.
double tanInMode(double angle, AngleMode mode);

}  // namespace numeryx
