// LevelExit: the back button to the main menu; the settings screen's navigator.
#pragma once

#include "shell/Button.h"

class LevelExit final : public Button {
public:
};
