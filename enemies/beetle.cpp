#include "enemies/beetle.h"

#include "core/player.h"

void beetle::collisions(rt::Collisions& c) { c.add(&beetle::on_player); }

// Each step of contact starts the countdown again: it attacks only once the hero is off it.
void beetle::on_player(player&) { alarm[k_attack_alarm] = k_attack_delay; }

void beetle::on_alarm(int n) {
    if (n == k_attack_alarm) change_to<beetle_attack>();
}
