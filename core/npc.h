// npc: the base kind of every enemy; the hero, the shot and the revive find enemies through it.
// Minimal so far: the fields the hero and its shot read and write.
#pragma once

#include "runtime/runtime.h"

class npc : public rt::Instance {
public:
    int death = 0;         // 1: the enemy dies by its own rule in its next step
    int dead = 0;          // the turtle's death flag
    double hp = 1;         // dies in its own step at 0 or below
    int damaged = 0, contdamg = 0;
    double hsp = 0, vsp = 0;
    int gotodir = 1;       // heading, -1 or +1
    int spritedead = -1;   // runtime sprite index of the corpse art
    int spriteidle = -1;   // runtime sprite index of the standing art
};
