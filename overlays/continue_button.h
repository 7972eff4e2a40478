// continue_button: the level complete panel's continue button. It goes on to
// the next room of the level order and asks the portal for a commercial
// break; a classic run that has cleared its world goes to the next world's
// menu instead, where the next run starts.
#pragma once

#include "overlays/end_button.h"

class continue_button final : public end_button {
protected:
    Slot complete_slot() const override;
    void act() override;

private:
    static int next_room();
};
