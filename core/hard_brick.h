// hard_brick: a steel brick that bursts only while the hero is big. Bumped
// while the hero is small (or absent) it stays bumped: whatever stands on it
// keeps being thrown up, and it bursts in the first step the hero is big again.
// Room data: no properties of its own.
#pragma once

#include "core/block.h"

class hard_brick final : public block {
public:
    void on_step() override;
};
