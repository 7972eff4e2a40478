// Collision and position queries over active instances, descendants included.
// Boxes are half-open (a hero standing on the ground at y does not meet it;
// at y + 1 it does), come from the mask or the sprite's bbox scaled about the
// origin (negative scales mirror) and ignore rotation.
#pragma once

#include "runtime/instances.h"

namespace rt {

// The first T (instance order) whose box contains the point, or null.
template <class T = Instance> T* instance_position(double px, double py);
// Like instance_position, skipping `exclude`.
template <class T = Instance> T* collision_point(double px, double py, const Instance* exclude = nullptr);
// The first T whose box meets the rectangle x1,y1..x2,y2 (corners in any order), or null.
template <class T = Instance> T* collision_rectangle(double x1, double y1, double x2, double y2,
                                                     const Instance* exclude = nullptr);
// True when a T's box meets the rectangle.
template <class T = Instance> bool rectangle_meets(double x1, double y1, double x2, double y2,
                                                   const Instance* exclude = nullptr);
// The active T whose origin is nearest the point (ties: first in instance order), or null.
template <class T = Instance> T* nearest(double px, double py, const Instance* exclude = nullptr);
// Distance between two boxes, 0 when they overlap.
double box_distance(const Box& a, const Box& b);
// The rectangle x1,y1..x2,y2 as a box (corners in any order; a zero size acts as a line or point).
Box rectangle_box(double x1, double y1, double x2, double y2);

// ---- Templates ----

template <class T> T* instance_position(double px, double py) { return collision_point<T>(px, py, nullptr); }

template <class T> T* collision_point(double px, double py, const Instance* exclude) {
    Instance* i = world().first_at_point(px, py, kind_of<T>(), exclude);
    if (i) world().touch(*i);
    return static_cast<T*>(i);
}

template <class T> T* collision_rectangle(double x1, double y1, double x2, double y2, const Instance* exclude) {
    Instance* i = world().first_meeting(rectangle_box(x1, y1, x2, y2), kind_of<T>(), exclude);
    if (i) world().touch(*i);
    return static_cast<T*>(i);
}

template <class T> bool rectangle_meets(double x1, double y1, double x2, double y2, const Instance* exclude) {
    return world().meets(rectangle_box(x1, y1, x2, y2), kind_of<T>(), exclude);
}

template <class T> T* nearest(double px, double py, const Instance* exclude) {
    Instance* i = world().nearest(px, py, kind_of<T>(), exclude);
    if (i) world().touch(*i);
    return static_cast<T*>(i);
}

template <class T> bool Instance::place_meeting(double px, double py) const {
    Box b;
    if (!m_world->box_of(*this, px, py, b)) return false;
    return m_world->meets(b, kind_of<T>(), this);
}

template <class T> T* Instance::instance_place(double px, double py) const {
    Box b;
    if (!m_world->box_of(*this, px, py, b)) return nullptr;
    Instance* i = m_world->first_meeting(b, kind_of<T>(), this);
    if (i) m_world->touch(*i);
    return static_cast<T*>(i);
}

template <class T> double Instance::distance_to() const {
    double best = 1000000;
    bool found = false;
    m_world->each(kind_of<T>(), [&](Instance& o) {
        if (&o == this) return;
        double d = distance_to(o);
        if (!found || d < best) best = d, found = true;
    });
    return best;
}

}  // namespace rt
