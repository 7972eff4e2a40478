// Enemies of the layer above that the level's own rules single out by kind:
// a piranha changes the hero's stomp rule and is cleared by the hero's death,
// the goal bursts every thrown rock. The game's registration binds each slot.
#pragma once

#include "core/npc.h"
#include "runtime/kind_slot.h"

namespace enemies {
inline rt::KindSlot<npc> piranha{"piranha: the piranha enemy"};
inline rt::KindSlot<> rock{"rock: the throwing mole's rock"};
}  // namespace enemies
