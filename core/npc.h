// npc: the base kind of every enemy. The hero's contact test, the shot, the
// saws, the goal and the revive find enemies through it and write the fields
// below; each member sets its own values in its create handler. The hazard
// projectiles derive from it too, so that the hero's contact rule and the shot
// treat them as enemies (they ignore `death` and `hp` themselves).
// The base's one rule: the reversal at turnaround markers, run at the beginning
// of every step of a member without a begin-step handler of its own.
// Room data: no properties of its own.
#pragma once

#include "runtime/runtime.h"

class npc : public rt::Instance {
public:
    // ---- Movement values (per member)
    double jumpsp = 0;      // ledge value: written into vsp at ledges, walls and markers
    // ---- State others write
    double hp = 1;          // dies in its own step at 0 or below; the shot subtracts its power
    int death = 0;          // 1: leaves a corpse and vanishes at its next death rule
    int dead = 0;           // set with `death` by the goal and a revive
    int damaged = 0;        // set 1 by the shot; read by no enemy
    int contdamg = 0;       // set 10 by the shot; read by no enemy
    double hsp = 0;         // horizontal move of this step
    double vsp = 0;         // vertical speed, down positive
    int gotodir = -1;       // heading, -1 left or +1 right
    int dir = -1;           // facing, from the sign of the motion
    int grounded = 1;       // 1 after a landing; gates the ledge, wall-hop and marker rules
    double motionspd = 0;   // signed horizontal speed; a marker reversal zeroes it
    // ---- Art (runtime sprite index, -1 none)
    int spriteidle = -1;    // a piranha's corpse shows it

    void on_begin_step() override;
};
