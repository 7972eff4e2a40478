// powerup_shoot: the shot power-up that gives the hero back its shot. It shows
// the equipped power's look, faces the way the hero faced when it appeared
// (right without a hero) and stands still until taken.
// Room data: no properties of its own.
#pragma once

#include "runtime/runtime.h"

class player;

class powerup_shoot final : public rt::Instance {
public:
    int bullet = 0;  // equipped power 0-6 (save key "bullet")

    static void collisions(rt::Collisions& c);
    void on_create() override;
    void on_player(player& hero);
};
