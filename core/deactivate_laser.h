// deactivate_laser: the laser switch. Each step the hero touches it, it shows
// its pressed frame for good and removes the nearest beam of each laser kind,
// as long as the first beam of that kind lies less than 1800 px to its right.
// Room data: no properties of its own.
#pragma once

#include "runtime/runtime.h"

class player;

class deactivate_laser final : public rt::Instance {
public:
    static void collisions(rt::Collisions& c);
    void on_create() override;
    void on_player(player& hero);
};
