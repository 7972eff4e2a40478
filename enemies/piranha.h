// piranha: a half-size leaper that stands on blocks only, rises through
// everything and never dies of falling (its row's rules). Its mere presence
// changes the hero's stomp rule, and the hero's death clears every piranha:
// the hero and its death find it through the enemy kind slot (core/enemy_kinds.h).
// Room data: the built-ins.
#pragma once

#include "enemies/walker.h"
#include "enemies/walker_table.h"

class piranha final : public walker {
public:
    piranha() : walker(walker_table::piranha) {}
};
