// saw: what the two saw kinds share. A saw spins and moves by `xmov`, `ymov`
// every step; it passes through solids and reverses only at turnaround
// markers, and touching it kills the hero (whatever its size or star power)
// and any enemy. The kinds differ only in their start motion: movinghsaw
// right, movingvsaw down, each at 4 px a step.
#pragma once

#include "runtime/runtime.h"

class npc;
class player;

inline constexpr double k_saw_speed = 4;  // px a step along the saw's axis

class saw : public rt::Instance {
public:
    double xmov = 0, ymov = 0;  // signed px a step on each axis

    static void collisions(rt::Collisions& c);
    void on_step() override;
    void on_player(player& hero);
    void on_npc(npc& enemy);

protected:
    saw(double start_xmov, double start_ymov) : xmov(start_xmov), ymov(start_ymov) {}
};
