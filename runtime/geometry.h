// Distances and directions. Angles in degrees, counterclockwise, 0 to the
// right; y grows downward, so 90 points up the screen.
#pragma once

namespace rt {

// Distance between two points.
double point_distance(double x1, double y1, double x2, double y2);
// Direction from the first point to the second, 0..360.
double point_direction(double x1, double y1, double x2, double y2);
// x and y part of a vector of that length and direction.
double lengthdir_x(double len, double dir);
double lengthdir_y(double len, double dir);
double degtorad(double deg);
double dsin(double deg);
double dcos(double deg);

}  // namespace rt
