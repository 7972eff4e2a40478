// coinhd: a coin placed in the room. The hero or a hero shot takes it: one coin
// for the level, 100 points, and one coin into the save file's wallet at once
// (coins taken in a level that is then lost stay in the wallet). The shot flies on.
// Room data: no properties of its own.
#pragma once

#include "runtime/runtime.h"

class fireball;
class player;

class coinhd final : public rt::Instance {
public:
    static void collisions(rt::Collisions& c);
    void on_create() override;
    void on_player(player& hero);
    void on_fireball(fireball& shot);

private:
    void take();
};

// Pays one coin: the level's coins, 100 points and the wallet, in one save access.
void pay_coin();
// Plays a pickup sound once; sfx_coin restarts when it still plays.
void play_pickup_sound(const char* name);
