// What the hazard projectiles read of their throwers.
#pragma once

#include "runtime/runtime.h"

// Facing (`dir`) of the first T in instance order, not necessarily the one that
// threw; 1 when there is none (or the kind is not registered).
template <class T> int thrower_facing() {
    if (rt::kinds().id_of<T>() < 0) return 1;
    const T* thrower = rt::first<T>();
    return thrower ? thrower->dir : 1;
}
