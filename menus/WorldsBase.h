// WorldsBase: the world menus' header board with the title "World select".
// Each world menu shows its own look of the board: the room sets its frame to
// w - 1 (grass, desert, snow, jungle, cave, volcano).
#pragma once

#include "runtime/runtime.h"

class WorldsBase final : public rt::Instance {
public:
    void on_create() override;
    void on_draw() override;
};
