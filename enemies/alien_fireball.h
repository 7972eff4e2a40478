// alien_fireball: an aimed shot that nothing in the game throws. It flies at
// where the hero stood, bounces off walls (not again within 5 steps) and ends
// after 200 steps, or 10 steps after its last touch of the hero, in a spark.
// An enemy (an npc) with 1 hit point for the contact rule and the shot.
// Room data: none (only code would create it).
#pragma once

#include "core/npc.h"

class player;
class solid;

class alien_fireball final : public npc {
public:
    static void collisions(rt::Collisions& c);
    void on_create() override;
    void on_alarm(int n) override;
    void on_destroy() override;
    void on_solid(solid& wall);
    void on_player(player& hero);

private:
    bool m_bounce_lock = false;
};
