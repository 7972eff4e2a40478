// piranha: an enemy whose mere presence changes the hero's stomp rule; the hero's death clears them.
// Minimal so far: only the kind.
#pragma once

#include "core/npc.h"

class piranha final : public npc {};
