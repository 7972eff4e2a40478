// Levels: the main menu's way to the level select.
#pragma once

#include "shell/Button.h"

class Levels final : public Button {
public:
};
