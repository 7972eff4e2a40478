// next_previous: the world menus' arrows to the previous and the next world.
#pragma once

#include "shell/Button.h"

class next_previous final : public Button {
public:
};
