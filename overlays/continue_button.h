// continue_button: the level complete panel's continue button.
#pragma once

#include "shell/Button.h"

class continue_button final : public Button {};
