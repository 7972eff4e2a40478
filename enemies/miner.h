// miner: a thrower of dynamite. Its first throw comes 100 to 300 steps after
// its creation, then one every 200 steps while a hero exists; the dynamite
// leaves its hand at frame 3 of the throw.
// Room data: the built-ins.
#pragma once

#include "enemies/thrower.h"

class miner final : public thrower {
public:
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
};

// What a dead miner becomes: it stays where he stood for the rest of the level,
// dazed, animating at the speed the miner had.
class miner_death final : public rt::Instance {};
