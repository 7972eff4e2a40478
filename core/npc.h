// npc: the base kind of every enemy. The hero's contact test, the shot, the
// pet, the saws, the goal and the revive find enemies through it and write the
// fields of enemy_body; each member sets its own values in its create handler.
// Members: the walkers and flyers, their attack forms, the snowman and the
// miner, and the hazard projectiles (so that the hero's contact rule and the
// shot treat them as enemies; they ignore `death` and `hp` themselves).
// The base's one rule: the reversal at turnaround markers, run at the beginning
// of every step of a member without a begin-step handler of its own.
// Room data: no properties of its own.
#pragma once

#include "core/enemy_body.h"

class npc : public enemy_body {
public:
    void on_begin_step() override;
};
