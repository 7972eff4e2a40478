// LanguageButton: sets the game's language, saves it and returns to the main menu.
#pragma once

#include "shell/Button.h"

class LanguageButton final : public Button {
public:
};
