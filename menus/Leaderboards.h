// Leaderboards: posts the world highscores to the game service and opens its leaderboards.
#pragma once

#include "shell/Button.h"

class Leaderboards final : public Button {
public:
};
