// restart: the end panels' restart button.
#pragma once

#include "shell/Button.h"

class restart final : public Button {};
