// Twitter: opens the studio's page on that network.
#pragma once

#include "shell/Button.h"

class Twitter final : public Button {
public:
};
