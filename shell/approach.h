// Stepwise motion toward a goal, called once per step by fading texts,
// overlays and sliding panels that store the result back in their field.
#pragma once

// Move `value` toward `target` by `step` without passing it.
double approach(double value, double target, double step);
// Move `value` toward `target` by `fraction` of the gap; within 0.0005 it lands exactly on it.
double smooth_approach(double value, double target, double fraction);
