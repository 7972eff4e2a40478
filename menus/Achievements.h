// Achievements: posts the earned achievements to the game service each time
// it is created, where the service is available; a click posts the cleared
// worlds again and opens the service's achievements screen.
#pragma once

#include "menus/service_button.h"

class Achievements final : public service_button {
protected:
    bool signs_in_first() const override { return true; }
    void post_at_creation() override;
    void act() override;
};
