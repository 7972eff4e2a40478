// Level: a level-select tile.
#pragma once

#include <string>

#include "shell/ButtonScrollRight.h"

class Level final : public ButtonScrollRight {
public:
    std::string nivel;  // the tile's save key, handed to the unlock dialog
};
