#include "overlays/shop_menu.h"

#include "shell/rooms.h"

namespace {
constexpr double k_slot_dx = -30, k_slot_dy = 200;
}  // namespace

end_button::Slot shop_menu::complete_slot() const { return {k_slot_dx, k_slot_dy}; }

void shop_menu::act() {
    if (!tutorials_done()) {
        change_room(room::menu);
        return;
    }
    if (!classic_run()) {
        change_room(rt::room() == room::hd_tutorial5 ? room::menu : room::rm_shop);
        return;
    }
    change_room(room::rm_shop);
    // With lives left the run keeps its world score and coins for the main menu's Classic.
    if (!lives_left()) close_world_run(true);
}
