// MoreGames: leads to the settings screen.
#pragma once

#include "menus/service_button.h"

class MoreGames final : public service_button {
protected:
    void act() override;
};
