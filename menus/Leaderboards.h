// Leaderboards: posts the six world highscores to the game service each time
// it is created, and on a click posts them again and opens the service's
// leaderboards screen.
#pragma once

#include "menus/service_button.h"

class Leaderboards final : public service_button {
protected:
    bool signs_in_first() const override { return true; }
    void post_at_creation() override;
    void act() override;
};
