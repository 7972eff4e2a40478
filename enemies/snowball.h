// snowball: thrown by a snowman straight at where the hero stood, through walls
// and ground, spinning. It goes after 500 steps or 500 px beyond any edge of the
// view. An enemy (an npc) with 100 hit points for the contact rule and the shot.
// Room data: none (only code creates it).
#pragma once

#include "core/npc.h"

class snowball final : public npc {
public:
    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
};
