// Facebook: opens the studio's page on that network.
#pragma once

#include "shell/Button.h"

class Facebook final : public Button {
public:
};
