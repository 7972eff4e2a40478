// Achievements: posts the earned achievements to the game service and opens its list.
#pragma once

#include "shell/Button.h"

class Achievements final : public Button {
public:
};
