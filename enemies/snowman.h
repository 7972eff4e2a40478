// snowman: a thrower of snowballs. Its first throw comes 0 to 300 steps after
// its creation, then one every 150 steps while a hero exists; the snowball
// leaves its hand at frame 8 of the throw.
// Room data: the built-ins.
#pragma once

#include "enemies/thrower.h"

class snowman final : public thrower {
public:
    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
};

// What a dead snowman becomes: it melts away in one animation.
class snowman_death final : public rt::Instance {
public:
    void on_create() override;
    void on_animation_end() override { destroy(); }
};
