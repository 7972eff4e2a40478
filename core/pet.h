// pet: a companion that follows the hero, hops ledges and walls, and kills
// every enemy it touches. Only room data places one. It moves by the hero's
// rules with smaller numbers, driven by signals it works out from the hero's
// position and rise instead of input; it never dies, falling out of the room
// or hanging at a wall too long brings it back to the hero.
// Room data: no properties of its own.
#pragma once

#include "runtime/runtime.h"

class npc;

class pet final : public rt::Instance {
public:
    // ---- Motion
    double walksp = 4;       // top speed
    double truesp = 4;
    double accel = 0.7;      // change of motionspd a step, also the stop threshold
    double jumpsp = -10;
    double grav = 0.3;
    double animsp = 0.2;     // animation speed on the ground
    int jumps = 2;           // air jumps granted on landing
    int jumps_used = 2;      // air jumps still available
    double hsp = 0;          // horizontal move of this step, from motionspd
    double vsp = 0;          // vertical speed, down positive
    double motionspd = 0;    // running speed, -walksp..walksp
    int grounded = 0;        // set by this step's landing test
    int dir = -1;            // facing: 1 right, -1 left
    int gotodir = -1;        // heading the direction signals follow: 1 right, -1 left
    int death = 0;           // 1: fell out of the room; it goes back to the hero
    int a = 0;               // 1 while the attack animation plays: the pet waits
    int contpatience = 0;    // steps spent falling against a wall
    // ---- Art (runtime sprite indices)
    int spriteidle = -1;
    int spriterun = -1;      // the jump pose shares it: frames 0, 1, 2
    int spritejump = -1;
    int spriteattack = -1;
    int spritedead = -1;     // never shown

    static void collisions(rt::Collisions& c);
    void on_create() override;
    void on_step() override;
    void on_npc(npc& enemy);
};
