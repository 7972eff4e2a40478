// menu_button: the end panels' menu button.
#pragma once

#include "shell/Button.h"

class menu_button final : public Button {};
