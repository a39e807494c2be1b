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
// and tan ±45° = ±1; an exact zero never carries a minus sign. rad uses the library functions,
// except at the doubles that stand for a multiple of π/2 (within one step of it), where the
// results are the exact 0 and ±1 (sin π = 0). A non-finite angle gives NaN.
double sinInMode(double angle, AngleMode mode);
double cosInMode(double angle, AngleMode mode);
// Throws EvalError ("Definitionsbereich") at odd multiples of a quarter turn, where the tangent
// has a pole.
double tanInMode(double angle, AngleMode mode);

}  // namespace numeryx
