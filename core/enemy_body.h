// enemy_body: the fields of a patrolling enemy. The enemy base `npc` and the
// plant's states (which walk by the same step but are not enemies of the
// family) share them, so a kind change within either keeps every one.
// Each kind sets them in its create handler; the shot, the hero, the saws, the
// pet, the goal and the revive write the ones marked below.
#pragma once

#include "runtime/runtime.h"

class enemy_body : public rt::Instance {
public:
    // ---- Movement values (per kind)
    double walksp = 0;      // top horizontal speed
    double jumpsp = 0;      // ledge value: written into vsp at ledges, walls and markers
    double grav = 0;        // added to vsp every step (0 for flyers)
    double accel = 0;       // change of motionspd a step
    double animsp = 0;      // animation speed on the ground
    // ---- State others write
    double hp = 1;          // dies in its own step at 0 or below; the shot subtracts its power
    int death = 0;          // 1: leaves a corpse and vanishes at its next death rule
    int dead = 0;           // the turtle's own death flag; set with `death` by the goal and a revive
    int damaged = 0;        // set 1 by the shot; read by no enemy
    int contdamg = 0;       // set 10 by the shot; read by no enemy
    double hsp = 0;         // horizontal move of this step
    double vsp = 0;         // vertical speed, down positive
    int gotodir = -1;       // heading, -1 left or +1 right
    int dir = -1;           // facing, from the sign of the motion (throwers: toward the hero)
    int grounded = 1;       // 1 after a landing; gates the ledge, wall-hop and marker rules
    double motionspd = 0;   // signed horizontal speed; a marker reversal zeroes it
    // ---- Art (runtime sprite indices, -1 none)
    int spriteidle = -1;    // standing; a piranha's corpse on the hero's death shows it
    int spriterun = -1;     // walking
    int spritejump = -1;    // airborne: frame 0 rising, 1 near the top, 2 falling
    int spritedead = -1;    // handed to the corpse
};
