// Settings: opens the settings screen.
#pragma once

#include "shell/Button.h"

class Settings final : public Button {
public:
};
