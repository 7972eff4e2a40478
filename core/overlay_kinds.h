// The level overlays that the hero, its death and the goal act on. They are
// defined by the overlays layer above; the game's registration binds each slot.
#pragma once

#include "runtime/kind_slot.h"

namespace overlays {
// The in-level pause button: made with the hero, hidden by the hide event, kept by the culling.
inline rt::KindSlot<> pause_button{"Pause: the pause button"};
// The pause menu: while it exists the gamepad bridge counts the game as outside play.
inline rt::KindSlot<> pause_menu{"PauseMenu: the pause menu"};
// The level complete panel the goal opens; while it exists the death makes no failed panel.
inline rt::KindSlot<> level_complete{"level_complete: the level complete panel"};
// The level failed panel the dying hero opens.
inline rt::KindSlot<> level_failed{"level_failed: the level failed panel"};
}  // namespace overlays
