// Facebook: opens the studio's page on that network.
#pragma once

#include "menus/service_button.h"

class Facebook final : public service_button {
protected:
    void act() override;
};
