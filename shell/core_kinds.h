// The platforming core's kinds that shell screens act on. They are defined by
// the core layer; the game's registration binds each slot.
#pragma once

#include "runtime/kind_slot.h"

namespace core_kinds {
// The level controller `control`, which a holding panel keeps awake.
inline rt::KindSlot<> level_controller{"control: the level controller"};
// The gamepad bridge, which turns pad input into keys while a panel holds the room.
inline rt::KindSlot<> gamepad_bridge{"gamepad_bridge: the gamepad bridge"};
}  // namespace core_kinds
