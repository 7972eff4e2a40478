// The menus' kinds that the dialog box acts on. They are defined by the menus
// layer; the game's registration binds each slot.
#pragma once

#include "runtime/kind_slot.h"
#include "shell/ButtonScrollRight.h"

namespace menus {
// A level-select tile: its alarm 0 re-reads its lock after an unlock attempt.
inline rt::KindSlot<ButtonScrollRight> level_tile{"Level: a level-select tile"};
}  // namespace menus
