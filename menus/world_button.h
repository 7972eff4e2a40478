// world_button: a world menu's title block: the world's name, its classic
// highscore and three stars (one for the completed world, two from 40000
// points, three from 80000), over the block's own card. It reads the save at
// its creation only. It takes no clicks: it needs nothing of a button.
#pragma once

#include <array>

#include "runtime/runtime.h"
#include "shell/rooms.h"

class world_button final : public rt::Instance {
public:
    // "world w completed" and "world w highscore" as read at creation, world w at [w - 1].
    std::array<double, k_world_count> completed{};
    std::array<double, k_world_count> highscore{};

    void on_create() override;
    void on_draw() override;
};
