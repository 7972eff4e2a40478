// The level overlays that lower layers act on: the hero, its death and the
// goal open and hide them, the gamepad bridge and the dialog box test or wake
// them. They are defined by the overlays layer above; the game's registration
// binds each slot.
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
// The end panels' buttons, woken again when a dialog box goes.
inline rt::KindSlot<> restart{"restart: the end panels' restart button"};
inline rt::KindSlot<> menu_button{"menu_button: the end panels' menu button"};
inline rt::KindSlot<> continue_button{"continue_button: the level complete panel's continue button"};
inline rt::KindSlot<> double_coins{"double_coins: the level complete panel's double-coins button"};
}  // namespace overlays
