// Classic: starts or resumes a classic run; also the main menu's keyboard and gamepad navigator.
#pragma once

#include "shell/Button.h"

class Classic final : public Button {
public:
};
