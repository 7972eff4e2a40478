// Stars: the star badge under an open level-select tile (frames 0-3: no star to
// three stars). Its tile hands it the level state it read; one step after each
// new value the badge shows state - 1. It slides with the level map.
#pragma once

#include "shell/ParentScrollRight.h"

class Stars final : public ParentScrollRight {
public:
    int index = 0;  // the level state its tile read last (1..4)

    static constexpr double k_below_tile = 95;

    void on_create() override;
    void on_alarm(int n) override;

    // A new state from the tile: the frame follows one step later.
    void set_index(int state);
};
