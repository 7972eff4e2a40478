// world_button: a world menu's title block: the world's name, classic highscore and stars.
#pragma once

#include "shell/Button.h"

class world_button final : public Button {
public:
};
