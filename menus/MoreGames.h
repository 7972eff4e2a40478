// MoreGames: leads to the settings screen.
#pragma once

#include "shell/Button.h"

class MoreGames final : public Button {
public:
};
