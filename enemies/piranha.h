// piranha: an enemy whose mere presence changes the hero's stomp rule; the hero's
// death clears them. The kind has no behaviour of its own: the hero and its death
// find it through the enemy kind slot (core/enemy_kinds.h).
#pragma once

#include "core/npc.h"

class piranha final : public npc {};
