/*
 * A click starts a transition from the button's position to the settings room.
 */
#include "menus/MoreGames.h"

#include "shell/rooms.h"
#include "shell/transition.h"

void MoreGames::act() { start_transition(room::rm_settings, x, y); }
