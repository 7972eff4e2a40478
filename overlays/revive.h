// revive: the level failed panel's revive button. A free revive gives back the
// life the death cost and restarts the level at the checkpoint nearest the
// spot of death; it is refused (and drawn greyed) on the failed panel right
// after a revived attempt. The revive stock is read but never spent.
#pragma once

#include "overlays/end_button.h"

class revive final : public end_button {
public:
    double revives = 0;            // "revives" as last read
    bool previous_revive = false;  // the attempt that failed was a revived one; fixed at creation

    void on_create() override;
    void on_step() override;
    void on_draw_end() override;

protected:
    Slot complete_slot() const override;
    void act() override;
    uint32_t body_tint() const override;  // dark grey while refused
};
