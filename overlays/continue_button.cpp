#include "overlays/continue_button.h"

#include "core/level_records.h"
#include "shell/portal_calls.h"
#include "shell/rooms.h"

namespace {
constexpr double k_slot_dx = 220, k_slot_dy = 200;
constexpr double k_new_world_lives = 2;
}  // namespace

end_button::Slot continue_button::complete_slot() const { return {k_slot_dx, k_slot_dy}; }

int continue_button::next_room() {
    const int here = rt::room();
    const LevelPlace place = level_place(here);
    // The goal has closed the run at the world's end: the next one starts from that world's menu.
    if (classic_run() && place.world_final && place.world < k_world_count)
        return world_menu_room(place.world + 1).value_or(room::menu);
    return next_level_room(here).value_or(room::menu);
}

void continue_button::act() {
    const LevelPlace place = level_place(rt::room());
    // Only the counter: the next level's controller loads the stored lives.
    if (place.world_final && place.world < k_world_count) rt::lives() = k_new_world_lives;
    change_room(next_room());
    commercial_break();
}
