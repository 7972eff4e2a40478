// go_button: GO! starts a classic run of the world; also the world menu's navigator.
#pragma once

#include "shell/Button.h"

class go_button final : public Button {
public:
};
