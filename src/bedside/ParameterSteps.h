#pragma once

namespace pneumora::parametersteps {

// How many equal steps of `increment` take a slider's native value to its target: the quotient rounded
// up, with a small tolerance so that a float quotient of 1.0000001 is still one step (1.0 -> 1.1 by 0.1
// is one step). No step for a target equal to the native value or an increment that is not positive.
int SliderStepCount(float target, float native, float increment);

// The hidden adjuster's count: the quotient by the increment of the direction, as a magnitude, rounded
// half to even.
int AdjusterStepCount(float target, float native, float increment);

// The value minus its IEEE remainder by the step: the nearest multiple of the step, an exact half going
// to the even multiple. A zero step leaves the value.
float SnapToStep(float value, float step);

float Clamp(float value, float low, float high);

} // namespace pneumora::parametersteps
