// PlayerShop: the shop's hero preview: the chosen hero in the worn hat and
// suit, with his name. User event 0 reloads the worn items from the save
// file, which also ends a try-on.
#pragma once

#include "shell/hero_looks.h"
#include "shell/hero_preview.h"

class PlayerShop final : public hero_preview, public HeroLayers {
public:
    int head_costume = 0;  // worn hat 0..5
    int costume = 0;       // worn suit 0..4
};
