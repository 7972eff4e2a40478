// What the hazard projectiles read of their throwers and of the hero they aim at.
#pragma once

#include "runtime/runtime.h"

class player;

// Facing (`dir`) of the first T in instance order, not necessarily the one that
// threw; 1 when there is none.
template <class T> int thrower_facing() {
    const T* thrower = rt::first<T>();
    return thrower ? thrower->dir : 1;
}

// The hero a shot is thrown at (the first player). Without one there is nothing
// to aim at: the shot is destroyed at once and nullptr returned.
const player* hero_or_vanish(rt::Instance& shot);
