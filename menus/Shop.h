// Shop: the main menu's way to the shop; on the first visit it stands lit over a darkened room.
#pragma once

#include "shell/Button.h"

class Shop final : public Button {
public:
};
