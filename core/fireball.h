// fireball: the hero's shot. It flies straight at the speed the hero gives it,
// hurts the first enemy it touches and goes at a wall, an enemy or after 100
// steps, leaving a spark. Its look is the equipped power; its strength the fire skill.
#pragma once

#include <string_view>

#include "runtime/runtime.h"

// The look of power 0-6 (fireball, football, tennis, snowball, kunai, shuriken, plasma):
// sprite and drawing size. The shot and the shot power-up both show it.
struct ShotLook { std::string_view sprite; double scale; };
// The look of a power; one outside 0-6 shows power 0.
ShotLook shot_look(int bullet);

class npc;
class solid;

class fireball final : public rt::Instance {
public:
    int bullet = 0;        // equipped power 0-6 (save key "bullet")
    int fire = 0;          // fire skill 0-6 (save key "fire upgrade")
    double bulletpower = 1;  // damage a hit: 1 + fire
    double scale = 0.8;    // 1 for the football and the kunai

    static void collisions(rt::Collisions& c);
    void on_create() override;
    void on_alarm(int n) override;
    void on_destroy() override;

    void on_solid(solid& wall);
    void on_npc(npc& enemy);
};
